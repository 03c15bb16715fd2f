// VCmdPropertyTemporarySet: the property holds the value for the guard's life, then returns.

#include <QtTest>

#include "vcmdpropertytemporaryset.h"

namespace {
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString page MEMBER m_page)
public:
    QString m_page = QStringLiteral("Account");
};
} // namespace

class TstVCmdPropertyTemporarySet : public QObject
{
    Q_OBJECT

private slots:
    void restoresThePreviousValue_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("before");   // invalid: no such dynamic property
        QTest::addColumn<QVariant>("during");

        QTest::newRow("absent dynamic") << QByteArray("security_documents_flag") << QVariant()
                                        << QVariant("DocProtectionBubble");
        QTest::newRow("present dynamic") << QByteArray("security_documents_flag")
                                         << QVariant("in_secury_tab_button") << QVariant("WechatPermissionDlg");
        QTest::newRow("declared property") << QByteArray("page") << QVariant("Account")
                                           << QVariant("Password");
    }

    void restoresThePreviousValue()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, before);
        QFETCH(QVariant, during);

        Holder holder;
        if (before.isValid())
            holder.setProperty(name.constData(), before);
        {
            VCmdPropertyTemporarySet guard(&holder, name.constData(), during);
            QCOMPARE(holder.property(name.constData()), during);
        }
        QCOMPARE(holder.property(name.constData()), before);
        if (!before.isValid())
            QVERIFY(!holder.dynamicPropertyNames().contains(name));
    }

    void nestedGuardsUnwindInOrder()
    {
        Holder holder;
        {
            VCmdPropertyTemporarySet outer(&holder, "flag", "a");
            {
                VCmdPropertyTemporarySet inner(&holder, "flag", "b");
                QCOMPARE(holder.property("flag").toString(), QString("b"));
            }
            QCOMPARE(holder.property("flag").toString(), QString("a"));
        }
        QVERIFY(!holder.property("flag").isValid());
    }

    void objectGoneBeforeTheGuard()
    {
        auto *holder = new Holder;
        VCmdPropertyTemporarySet guard(holder, "flag", "a");
        delete holder; // the guard's end must not touch it
    }
};

QTEST_GUILESS_MAIN(TstVCmdPropertyTemporarySet)
#include "tst_vcmdpropertytemporaryset.moc"
