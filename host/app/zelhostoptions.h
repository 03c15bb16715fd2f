#pragma once
// The command line of zelhost.

#include <QString>
#include <QStringList>

struct ZelhostOptions
{
    QString app = QStringLiteral("zel");
    QString root;
    QString services;
    QString user;
    QString module;       // empty: the module beside the build's lib folder
    QString script;
    QString lang;         // empty: the setting under the root, else the system locale
    QString stallReport;  // where the GUI thread's longest stall is written at exit; empty: not measured
    QString textFitReport; // where the texts cut in the windows at each screenshot are written; empty: not judged
    QStringList documents;

    // False with *error for a bad command line; *help set for --help.
    static bool parse(const QStringList &arguments, ZelhostOptions *options, QString *error, bool *help = nullptr);
    static QString helpText();
};
