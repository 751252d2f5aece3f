#include "StoreDialog.h"

#include "CVrkCliMod.h"
#include "HostBench.h"
#include "SignInDialog.h"
#include "Workstation.h"

#include <memory>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

/// A workstation started without a store, with the shared libraries and the real programs.
class StoreDialog_test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        m_bench = std::make_unique<HostBench>();
        QSettings().clear();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_bench->path(QStringLiteral("data"))));
    }
    void cleanup() { m_host.reset(); }

    void anAddressIsTypedAsPeopleDo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("path")
            << QStringLiteral(" /srv/журнал №1.sqlite ")
            << QStringLiteral("sqlite:///srv/%D0%B6%D1%83%D1%80%D0%BD%D0%B0%D0%BB%20%E2%84%961.sqlite");
        QTest::newRow("home") << QStringLiteral("~/journal.sqlite")
                              << QStringLiteral("sqlite://") + QDir::homePath() +
                                     QStringLiteral("/journal.sqlite");
        QTest::newRow("server") << QStringLiteral("orlov@server/journal")
                                << QStringLiteral("postgresql://orlov@server/journal");
        QTest::newRow("full address")
            << QStringLiteral("sqlite:///srv/a.sqlite") << QStringLiteral("sqlite:///srv/a.sqlite");
        QTest::newRow("nothing") << QStringLiteral("  ") << QString();
    }
    void anAddressIsTypedAsPeopleDo()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QCOMPARE(StoreDialog::addressOf(typed), address);
    }

    void passwordsOfAddressesAreNotKept()
    {
        StoreDialog::remember(
            QStringLiteral("postgresql://orlov:secret@server/journal?password=secret&sslmode=require"));
        StoreDialog::remember(QStringLiteral("postgresql://server/journal?sslmode=require&password=secret"));
        QCOMPARE(StoreDialog::remembered(),
                 (QStringList{QStringLiteral("postgresql://server/journal?sslmode=require"),
                              QStringLiteral("postgresql://orlov@server/journal?sslmode=require")}));
    }

    void theJournalOpenedLastIsOneReturnAway()
    {
        StoreDialog::remember(m_bench->url());
        StoreDialog::remember(m_bench->url(QStringLiteral("missing.sqlite")));
        StoreDialog::remember(m_bench->url());
        HostBench::whenShown<StoreDialog>([this](StoreDialog* dialog) {
            const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("recentList"));
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->currentItem()->text(), m_bench->path(QStringLiteral("store.sqlite")));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        QVERIFY2(enter(), qPrintable(m_host->errorText()));
        QVERIFY(m_host->startModule(QStringLiteral("logbook")));
    }

    void aFileIsChosenAndRemembered()
    {
        HostBench::whenShown<StoreDialog>([this](StoreDialog* dialog) {
            QVERIFY(!dialog->findChild<QListWidget*>()->isVisible()); // nothing has been opened yet
            QVERIFY(!openButton(dialog)->isEnabled());
            dialog->setFileChooser([this] { return m_bench->path(QStringLiteral("store.sqlite")); });
            dialog->findChild<QPushButton*>(QStringLiteral("fileButton"))->click();
        });
        QVERIFY2(enter(), qPrintable(m_host->errorText()));
        QCOMPARE(StoreDialog::remembered(), QStringList{m_bench->url()});
    }

    void aStoreThatCannotBeOpenedIsAskedAgain()
    {
        StoreDialog::remember(m_bench->url(QStringLiteral("missing.sqlite")));
        HostBench::whenShown<StoreDialog>([this](StoreDialog* first) {
            openButton(first)->click();
            // It asks again, with the reason.
            HostBench::whenShown<StoreDialog>([this, first](StoreDialog* dialog) {
                QCOMPARE(dialog, first);
                const auto* notice = dialog->findChild<QLabel*>(QStringLiteral("noticeLabel"));
                QVERIFY(notice->isVisible());
                QVERIFY2(notice->text().contains(QStringLiteral("не найден")), qPrintable(notice->text()));
                dialog->findChild<QLineEdit*>()->setText(m_bench->path(QStringLiteral("store.sqlite")));
                openButton(dialog)->click();
            });
        });
        QVERIFY2(enter(), qPrintable(m_host->errorText()));
        QCOMPARE(StoreDialog::remembered().constFirst(), m_bench->url());
    }

    void aDemoIsMadeAndOpened()
    {
        HostBench::whenShown<StoreDialog>([](StoreDialog* dialog) {
            auto* demo = dialog->findChild<QPushButton*>(QStringLiteral("demoButton"));
            demo->click();
            QVERIFY(!demo->isEnabled());
            QVERIFY(!openButton(dialog)->isEnabled());
        });
        QVERIFY2(enter(), qPrintable(m_host->errorText()));
        QVERIFY(QFile::exists(m_bench->path(QStringLiteral("data/vrk-logbook/demo.sqlite"))));
        QVERIFY(m_host->startModule(QStringLiteral("logbook")));
    }

    void escapeEndsItWithoutAnError()
    {
        HostBench::whenShown<StoreDialog>(
            [](StoreDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(!enter());
        QCOMPARE(m_host->errorText(), QString());
        QVERIFY(StoreDialog::remembered().isEmpty());
    }

private:
    bool enter()
    {
        m_host = std::make_unique<Workstation>();
        Options options;
        options.user = QStringLiteral("roshchin");
        options.department = QStringLiteral("ЦДС");
        return m_host->enter(options);
    }
    static QPushButton* openButton(StoreDialog* dialog)
    {
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    }

    std::unique_ptr<HostBench> m_bench;
    std::unique_ptr<Workstation> m_host;
};

QTEST_MAIN(StoreDialog_test)
#include "StoreDialog_test.moc"
