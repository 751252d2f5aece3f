#include "Command.h"

#include "CMDArray.h"
#include "PgConnection.h"
#include "PrivateCluster.h"
#include "RewritingProxy.h"
#include "StoreAdmin.h"
#include "TestStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const char siteAnswers[] = "# Пример площадки\n"
                           "Электрические сети\n"
                           "Электросети «Ключевой край»\n"
                           "ЦДС\n"
                           "Дневная 08:00-20:00\n"
                           "Ночная 20:00-08:00\n"
                           "\n"
                           "Диспетчер\n"
                           "\n"
                           "orlov; Орлов Олег Олегович; Диспетчер; 5; ADMINISTRATOR\n"
                           "%1"
                           "belova; Белова Вера Ильинична; Диспетчер; 4\n"
                           "%2"
                           "\n"
                           "\n";
} // namespace

/// From nothing to a working site, and the messages for obstacles.
class Setup_test : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<PrivateCluster> m_cluster;
    QString m_out;
    QString m_err;

    Command::ExitCode run(const QStringList& arguments, const QString& typed = QString())
    {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        QString input = typed;
        QTextStream in(&input);
        Streams streams{out, err, &in};
        return runAdmin(arguments, streams);
    }
    QString answersFile(const QString& firstPassword, const QString& secondPassword)
    {
        const QString path = m_folder->filePath(QStringLiteral("answers"));
        QFile file(path);
        const auto line = [](const QString& password) {
            return password.isEmpty() ? QString() : password + QLatin1Char('\n');
        };
        if (!file.open(QIODevice::WriteOnly))
            qFatal("no answers");
        file.write(QString::fromUtf8(siteAnswers).arg(line(firstPassword), line(secondPassword)).toUtf8());
        return path;
    }
    static int count(Store* store, const QByteArray& table)
    {
        StoreError error;
        CMDArray answer;
        answer = store->select("SELECT count(*) AS n FROM " + table, &error);
        return TestStore::field(answer.array, "n").toInt();
    }

private slots:
    void initTestCase()
    {
        m_cluster = std::make_unique<PrivateCluster>();
        // Persons log in by password, the administrator as the owner of the machine.
        m_cluster->requirePasswords();
    }
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void siteOnAServerIsReadyToWork()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(run({QStringLiteral("setup"), url, QStringLiteral("--answers"),
                      answersFile(QStringLiteral("первый пароль"), QStringLiteral("второй пароль")),
                      QStringLiteral("--time-zone"), QStringLiteral("Europe/Moscow")}),
                 Command::Success);
        QVERIFY2(m_out.contains(QStringLiteral("подразделений 1, сотрудников 2")), qPrintable(m_out));
        QCOMPARE(run({QStringLiteral("check"), url}), Command::Success);

        QString own = m_cluster->url(QStringLiteral("site"), QStringLiteral("orlov"));
        StoreError error;
        QVERIFY(!Store::open(own, {}, &error)); // without a password
        QCOMPARE(error.code, StoreError::Password);
        qputenv("PGPASSWORD", QStringLiteral("первый пароль").toUtf8());
        const auto store = Store::open(own, {}, &error);
        qunsetenv("PGPASSWORD");
        QVERIFY2(store != nullptr, qPrintable(error.text + error.detail));
        StoreLogin user;
        QVERIFY(store->signIn(QString(), &user, &error));
        QCOMPARE(user.name, QStringLiteral("Орлов Олег Олегович"));
        const auto departments = store->departments(user.key);
        QCOMPARE(departments.size(), 1);
        QCOMPARE(departments[0].name, QStringLiteral("ЦДС"));
        QCOMPARE(departments[0].organizationName, QStringLiteral("Электросети «Ключевой край»"));
        QVERIFY(store->hasRight("ADMINISTRATOR"));
        QCOMPARE(count(store.get(), "Shifts"), 2);
        QCOMPARE(count(store.get(), "WorkerRoles"), 2);
        QVERIFY(count(store.get(), "LogbookTemplates WHERE html LIKE '%open_wshift%'") > 0);
        QVERIFY(count(store.get(), "LogbookTemplates WHERE html LIKE '%close_wshift%'") > 0);
    }

    void passwordsAreKeptAsHashesAndChanged()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("password"), QStringLiteral("belova")},
                     QStringLiteral("совсем другой\n")),
                 Command::Success);
        StoreError error;
        PgConnection link(url, 15000);
        QVERIFY(link.connect(link.connectMs(), &error));
        const PgResult hash = link.run("SELECT rolpassword FROM pg_authid WHERE rolname = 'belova'", &error);
        QVERIFY(hash.bytes(0, 0).startsWith("SCRAM-SHA-256$"));
        qputenv("PGPASSWORD", QStringLiteral("совсем другой").toUtf8());
        QVERIFY(Store::open(m_cluster->url(QStringLiteral("site"), QStringLiteral("belova")), {}, &error) !=
                nullptr);
        qunsetenv("PGPASSWORD");
    }

    void addedPersonIsAWorkerOfHisDepartmentAndGetsIn()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        const auto add = [&](const QString& login, const QString& department) {
            return run({QStringLiteral("user"), url, QStringLiteral("add"), login,
                        QStringLiteral("Петрова Анна Сергеевна"), QStringLiteral("--department"),
                        department});
        };
        QCOMPARE(add(QStringLiteral("petrova"), QStringLiteral("ЦДЗ")), Command::Failed);
        QVERIFY2(m_err.contains(QStringLiteral("ЦДЗ")) && !m_err.contains(QStringLiteral(".csv")),
                 qPrintable(m_err));
        QCOMPARE(add(QStringLiteral("orlov"), QStringLiteral("ЦДС")), Command::Failed);
        QVERIFY2(m_err.contains(QStringLiteral("Пользователь «orlov» уже есть.")), qPrintable(m_err));
        QVERIFY2(add(QStringLiteral("petrova"), QStringLiteral("ЦДС")) == Command::Success,
                 qPrintable(m_err));
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("password"), QStringLiteral("petrova")},
                     QStringLiteral("пароль Петровой\n")),
                 Command::Success);
        Store::Options options;
        options.login = QStringLiteral("petrova");
        options.password = QStringLiteral("пароль Петровой");
        StoreError error;
        const auto store = Store::open(url, options, &error);
        QVERIFY2(store != nullptr, qPrintable(error.text + error.detail));
        StoreLogin user;
        QVERIFY(store->signIn(QString(), &user, &error));
        QCOMPARE(user.name, QStringLiteral("Петрова Анна Сергеевна"));
        const auto departments = store->departments(user.key);
        QCOMPARE(departments.size(), 1);
        QCOMPARE(departments[0].name, QStringLiteral("ЦДС"));
        QCOMPARE(count(store.get(), "Workers WHERE lastName = 'Петрова' AND patronymicName = 'Сергеевна'"),
                 1);
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("remove"), QStringLiteral("petrova")}),
                 Command::Success);
    }

    void removedLoginIsLockedOut()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("remove"), QStringLiteral("belova")}),
                 Command::Success);
        qputenv("PGPASSWORD", QStringLiteral("совсем другой").toUtf8());
        StoreError error;
        QVERIFY(!Store::open(m_cluster->url(QStringLiteral("site"), QStringLiteral("belova")), {}, &error));
        qunsetenv("PGPASSWORD");
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("list")}), Command::Success);
        QCOMPARE(m_out, QStringLiteral("orlov\tОрлов Олег Олегович\n"));
    }

    void anExistingStoreIsNotTouched()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(run({QStringLiteral("init"), url}), Command::Failed);
        QVERIFY(m_err.contains(QStringLiteral("База данных «site» уже не пуста.")));
        QCOMPARE(run({QStringLiteral("check"), url}), Command::Success);
    }

    void passwordsInAddressesAreNotShown()
    {
        const QString server =
            QString(m_cluster->url(QStringLiteral("shown")))
                .replace(QStringLiteral("postgres@"), QStringLiteral("postgres:secret1@")) +
            QStringLiteral("&password=secret2");
        QVERIFY2(run({QStringLiteral("init"), server}) == Command::Success, qPrintable(m_err));
        QVERIFY2(m_out.contains(QStringLiteral("postgres@/shown")), qPrintable(m_out));
        QVERIFY2(!m_out.contains(QStringLiteral("secret")), qPrintable(m_out));
        QCOMPARE(run({QStringLiteral("init"), QStringLiteral("mysql://root:secret3@server/x")}),
                 Command::Failed);
        QVERIFY2(m_err.contains(QStringLiteral("mysql://root@server/x")), qPrintable(m_err));
        QVERIFY2(!m_err.contains(QStringLiteral("secret")), qPrintable(m_err));
    }

    void siteInAFileNeedsNoPasswords()
    {
        const QString url = QStringLiteral("sqlite://") + m_folder->filePath(QStringLiteral("site.vrk"));
        QCOMPARE(run({QStringLiteral("setup"), url, QStringLiteral("--answers"), answersFile({}, {}),
                      QStringLiteral("--time-zone"), QStringLiteral("Europe/Moscow")}),
                 Command::Success);
        QCOMPARE(run({QStringLiteral("check"), url}), Command::Success);
        QCOMPARE(run({QStringLiteral("user"), url, QStringLiteral("password"), QStringLiteral("orlov")},
                     QStringLiteral("12345678\n")),
                 Command::Failed);
        QVERIFY(m_err.contains(QStringLiteral("входят без пароля")));
    }

    void wrongAnswersAreAskedAgain()
    {
        const QString url = QStringLiteral("sqlite://") + m_folder->filePath(QStringLiteral("site.vrk"));
        const QString typed =
            QStringLiteral("\nСети\nЮг\n\nЦДС\nДневная\nДневная 08:00-20:00\n\n\n"
                           "ivanov\nivanov; Иванов; Повар\nivanov; Иванов;; 9\nivanov; Иванов\n\n\n");
        QCOMPARE(run({QStringLiteral("setup"), url, QStringLiteral("--time-zone"),
                      QStringLiteral("Europe/Moscow")},
                     typed),
                 Command::Success);
        for (const char* text : {"Ответ нужен.", "Нужно хотя бы одно подразделение.",
                                 "Нужны название и время", "Нужны имя для входа и фамилия",
                                 "В подразделении нет должности «Повар».", "Группа по электробезопасности"})
            QVERIFY2(m_out.contains(QString::fromUtf8(text)), text);
    }

    void aPasswordMayBeginWithTheSignOfAComment_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("password");
        QTest::newRow("sign") << QStringLiteral("\\#решётка") << QStringLiteral("#решётка");
        QTest::newRow("backslash and sign") << QStringLiteral("\\\\#решётка") << QStringLiteral("\\#решётка");
        QTest::newRow("backslash alone") << QStringLiteral("\\решётка") << QStringLiteral("\\решётка");
    }
    void aPasswordMayBeginWithTheSignOfAComment()
    {
        QFETCH(QString, written);
        QFETCH(QString, password);
        static int number = 0;
        const QString name = QStringLiteral("sign%1").arg(++number);
        QCOMPARE(run({QStringLiteral("setup"), m_cluster->url(name), QStringLiteral("--answers"),
                      answersFile(QStringLiteral("#пояснение\n") + written, QStringLiteral("второй пароль")),
                      QStringLiteral("--time-zone"), QStringLiteral("Europe/Moscow")}),
                 Command::Success);
        StoreError error;
        qputenv("PGPASSWORD", password.toUtf8());
        const auto store = Store::open(m_cluster->url(name, QStringLiteral("orlov")), {}, &error);
        qunsetenv("PGPASSWORD");
        QVERIFY2(store != nullptr, qPrintable(error.text + error.detail));
    }

    void wrongAnswersInAFileEndIt()
    {
        const QString url = m_cluster->url(QStringLiteral("other"));
        QCOMPARE(run({QStringLiteral("setup"), url, QStringLiteral("--answers"),
                      answersFile(QStringLiteral("короткий"), QStringLiteral("мал"))}),
                 Command::Failed);
        QVERIFY2(m_err.contains(QStringLiteral("Строка 13: Пароль не короче 8 знаков.")), qPrintable(m_err));
        // Nothing was created.
        QVERIFY(!m_cluster->exec(QString(), QStringLiteral("other")).isEmpty());
    }

    void answersThatTheJournalCannotKeepAreAskedAgain()
    {
        const QString url = QStringLiteral("sqlite://") + m_folder->filePath(QStringLiteral("site.vrk"));
        const QString typed = QStringLiteral("Центр\nСети 電力\nСети\nЦДС\n\n\nivanov; Иванов;; 4; ADMIN\n"
                                             "ivanov; Иванов;; 4; ADMINISTRATOR ADMINISTRATOR\n\n"
                                             "Юг\n\n\nivanov; Иванов;; 4; ADMINISTRATOR\n\n\n");
        QVERIFY2(run({QStringLiteral("setup"), url, QStringLiteral("--time-zone"),
                      QStringLiteral("Europe/Moscow")},
                     typed) == Command::Success,
                 qPrintable(m_out + m_err));
        for (const char* text :
             {"В ответе есть знак, которого журнал записать не может.", "Нет права «ADMIN»; есть "})
            QVERIFY2(m_out.contains(QString::fromUtf8(text)), text);
        StoreError error;
        const auto store = Store::open(url, {}, &error);
        QCOMPARE(count(store.get(), "Organizations WHERE name_ = 'Сети'"), 1);
        // A person in two departments has his right once.
        QCOMPARE(count(store.get(), "Users"), 1);
        QCOMPARE(count(store.get(), "Workers"), 2);
        QCOMPARE(count(store.get(), "UserRights"), 1);
    }

    void setupThatFailsLeavesNoStore_data()
    {
        QTest::addColumn<bool>("isMade");
        QTest::newRow("database made by it") << false;
        QTest::newRow("database that was there") << true;
    }
    void setupThatFailsLeavesNoStore()
    {
        QFETCH(bool, isMade);
        const QString name = isMade ? QStringLiteral("made") : QStringLiteral("unmade");
        if (isMade)
            QCOMPARE(m_cluster->exec(QStringLiteral("CREATE DATABASE made TEMPLATE template0")), QString());
        // The server reserves such names, and reports this when the store exists already.
        const QString path = answersFile(QStringLiteral("первый пароль"), QStringLiteral("второй пароль"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(good).replace("belova;", "pg_belova;"));
        file.close();
        const QString url = m_cluster->url(name);
        const QStringList line{QStringLiteral("setup"),       url,
                               QStringLiteral("--answers"),   path,
                               QStringLiteral("--time-zone"), QStringLiteral("Europe/Moscow")};
        QCOMPARE(run(line), Command::Failed);
        QVERIFY(!m_err.isEmpty());
        QCOMPARE(m_cluster->exec(QString(), name).isEmpty(), isMade);
        if (isMade)
            QCOMPARE(
                m_cluster->exec(QStringLiteral("DO $$ BEGIN ASSERT NOT EXISTS (SELECT 1 FROM pg_class WHERE "
                                               "relnamespace = 'public'::regnamespace); END $$"),
                                name),
                QString());
        // The next attempt finds no obstacle.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(good);
        file.close();
        QVERIFY2(run(line) == Command::Success, qPrintable(m_err));
        QCOMPARE(run({QStringLiteral("check"), url}), Command::Success);
    }

    void doctorNamesFaultsAndCures()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(run({QStringLiteral("doctor"), url}),
                 Command::FaultsFound); // the server of the tests runs without syncing
        QVERIFY(m_out.contains(QStringLiteral("Сервер не дожидается диска")));
        QVERIFY(m_out.contains(QStringLiteral("ALTER SYSTEM SET fsync = 'on'")));
        QVERIFY(m_out.contains(QStringLiteral("pg_checksums --enable")));
        QVERIFY(!m_out.contains(QStringLiteral("UTF8")));
        QVERIFY(!m_out.contains(QStringLiteral("Часы")));
        QCOMPARE(run({QStringLiteral("doctor"), m_cluster->url(QStringLiteral("postgres"))}),
                 Command::FaultsFound);
        QVERIFY(m_out.contains(QStringLiteral("не является хранилищем журнала")));
        QCOMPARE(run({QStringLiteral("doctor"), QStringLiteral("postgresql:///x?host=/nowhere")}),
                 Command::FaultsFound);
        QVERIFY(m_out.contains(QStringLiteral("Проверьте, что сервер запущен")));
        QCOMPARE(m_cluster->exec(
                     QStringLiteral("CREATE DATABASE latin ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' "
                                    "TEMPLATE template0")),
                 QString());
        run({QStringLiteral("doctor"), m_cluster->url(QStringLiteral("latin"))});
        QVERIFY(m_out.contains(QStringLiteral("Кодировка базы не UTF8")));
        QCOMPARE(run({QStringLiteral("init"), m_cluster->url(QStringLiteral("latin"))}), Command::Failed);
        QVERIFY(m_err.contains(QStringLiteral("должна быть в кодировке UTF8")));
    }

    void doctorNamesLinesOfTheAccessFile()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        QCOMPARE(m_cluster->exec(QStringLiteral(
                     "COPY (SELECT 'local all postgres trust' UNION ALL SELECT 'host all all 10.0.0.0/8 md5' "
                     "UNION ALL SELECT 'hostssl all all nonsense scram-sha-256 x') TO PROGRAM 'cat > "
                     "pg_hba.conf'")),
                 QString());
        run({QStringLiteral("doctor"), url});
        QVERIFY2(m_out.contains(QStringLiteral("Строка 2 файла доступа pg_hba.conf пускает способом «md5».")),
                 qPrintable(m_out));
        QVERIFY2(m_out.contains(QStringLiteral("В строке 3 файла доступа pg_hba.conf ошибка: ")),
                 qPrintable(m_out));
        QVERIFY(!m_out.contains(QStringLiteral("Строка 1 ")));
        m_cluster->requirePasswords();
        run({QStringLiteral("doctor"), url});
        QVERIFY(!m_out.contains(QStringLiteral("pg_hba.conf")));
        // A password that the server refuses.
        qputenv("PGPASSWORD", "wrong");
        run({QStringLiteral("doctor"), m_cluster->url(QStringLiteral("site"), QStringLiteral("orlov"))});
        qunsetenv("PGPASSWORD");
        QVERIFY2(m_out.contains(QStringLiteral("не принял имя или пароль")), qPrintable(m_out));
        QVERIFY2(m_out.contains(QStringLiteral("Проверьте имя и пароль")), qPrintable(m_out));
    }

    void doctorNamesAnOpenNetworkAWrongClockAndAnOldServer()
    {
        const QString site = QStringLiteral("site");
        const auto examine = [&](const QVector<RewritingProxy::Rewriting>& rewritings) {
            const RewritingProxy proxy(m_cluster->socketFolder(), rewritings);
            run({QStringLiteral("doctor"), proxy.url(site)});
        };
        examine({});
        QVERIFY2(m_out.contains(QStringLiteral("Соединение с сервером не шифруется.")), qPrintable(m_out));
        QVERIFY2(m_out.contains(QStringLiteral("ssl = on")), qPrintable(m_out));
        QVERIFY(!m_out.contains(QStringLiteral("Часы")));
        run({QStringLiteral("doctor"), m_cluster->url(site)});
        QVERIFY(!m_out.contains(QStringLiteral("не шифруется"))); // no network is used

        QCOMPARE(
            m_cluster->exec(QStringLiteral("CREATE FUNCTION public.tomorrow() RETURNS timestamptz LANGUAGE "
                                           "sql AS $$SELECT now() + interval '1 day'$$"),
                            site),
            QString());
        examine({{"clock_timestamp()", "public.tomorrow()"}});
        QVERIFY2(m_out.contains(QStringLiteral("Часы сервера и этой машины расходятся на 86400 с.")),
                 qPrintable(m_out));
        QVERIFY2(m_out.contains(QStringLiteral("Включите сверку времени")), qPrintable(m_out));

        const QByteArray version("server_version\0", 15);
        examine({{version + "15", version + "14"}});
        QVERIFY2(m_out.contains(QStringLiteral("слишком старый")), qPrintable(m_out));
        QVERIFY2(m_out.contains(QStringLiteral("Обновите сервер до PostgreSQL 15")), qPrintable(m_out));
    }

    void watchdogEndsWhatRunsTooLong()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        StoreError error;
        qputenv("PGPASSWORD", QStringLiteral("первый пароль").toUtf8());
        PgConnection stubborn(m_cluster->url(QStringLiteral("site"), QStringLiteral("orlov")), 60000);
        QVERIFY(stubborn.connect(stubborn.connectMs(), &error));
        qunsetenv("PGPASSWORD");
        QVERIFY(stubborn.exec("BEGIN; SELECT 1", &error));
        QCOMPARE(run({QStringLiteral("watchdog"), url, QStringLiteral("--seconds"), QStringLiteral("3600")}),
                 Command::Success);
        QVERIFY(m_out.contains(QStringLiteral("Завершено запросов: 0")));
        QVERIFY(QTest::qWaitFor([&] {
            run({QStringLiteral("watchdog"), url, QStringLiteral("--seconds"), QStringLiteral("1")});
            return m_out.contains(QStringLiteral("Завершено запросов: 1"));
        }));
        QVERIFY(!stubborn.exec("SELECT 1", &error));
    }

    void checkOfAStoreWithoutItsRulesFails()
    {
        const QStringList check{QStringLiteral("check"), m_cluster->url(QStringLiteral("ruled"))};
        QCOMPARE(run({QStringLiteral("init"), check.last()}), Command::Success);
        const auto switchRules = [this](const char* how) {
            return m_cluster->exec(QStringLiteral("ALTER TABLE LogbookRecords %1 TRIGGER Rule_Records_update")
                                       .arg(QLatin1String(how)),
                                   QStringLiteral("ruled"));
        };
        QCOMPARE(switchRules("DISABLE"), QString());
        QCOMPARE(run(check), Command::FaultsFound);
        QVERIFY2(m_out.contains(QStringLiteral("изменено «trigger rule_records_update on logbookrecords»")),
                 qPrintable(m_out));
        QCOMPARE(switchRules("ENABLE"), QString());
        QVERIFY2(run(check) == Command::Success, qPrintable(m_out));
    }

    void backupIsMadeByTheServersOwnTool()
    {
        const QString url = m_cluster->url(QStringLiteral("site"));
        const QString copy = m_folder->filePath(QStringLiteral("copy.dump"));
        QCOMPARE(run({QStringLiteral("backup"), url, copy}), Command::Success);
        QVERIFY(QFileInfo(copy).size() > 10000);
        QCOMPARE(run({QStringLiteral("backup"), url, copy}), Command::Failed);
        QVERIFY(m_err.contains(QStringLiteral("уже существует")));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nowhere");
        QCOMPARE(run({QStringLiteral("backup"), url, copy + QLatin1Char('2')}), Command::Failed);
        qputenv("PATH", path);
        QVERIFY(m_err.contains(QStringLiteral("pg_dump, а его здесь нет")));
    }
};

QTEST_GUILESS_MAIN(Setup_test)
#include "Setup_test.moc"
