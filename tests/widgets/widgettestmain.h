#pragma once
// main() of the widget tests: the host's DPI set-up before the application object exists.

#include <QApplication>
#include <QTest>

#include "vxapplication.h"
#include "vzelstyle.h"

// Plain widget tests.
#define CORVANE_WIDGET_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        VZELStyle::prepareApplication();                                                                               \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// Tests that need the stand-in core application (documents, network state).
#define CORVANE_HOST_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        VZELStyle::prepareApplication();                                                                               \
        VxApplication app(argc, argv);                                                                                 \
        app.initCore();                                                                                                \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
