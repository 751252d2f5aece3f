#include "FuzzTarget.h"
#include "StoreUrl.h"

// For any text as an address: it is parsed or refused, and its shown form never contains the password.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<int>(qMin<std::size_t>(size, 2000)));
    const StoreUrl url(text);
    url.login();
    fuzzRequire((url.engine == StoreUrl::None) == (url.error().code == StoreError::BadUrl));
    fuzzRequire(url.engine == StoreUrl::Sqlite || url.file.isEmpty());
    fuzzRequire(StoreUrl(url.shown()).engine == url.engine);

    // The same text as a password, in both possible places.
    const QString secret = QLatin1String("geheim") + QString::fromLatin1(text.toUtf8().toHex().left(16));
    const QString inAuthority = StoreUrl(QLatin1String("postgresql://ivanov:") + secret +
                                         QLatin1String("@host/journal?application_name=") +
                                         QString::fromLatin1(text.toUtf8().toPercentEncoding()))
                                    .shown();
    fuzzRequire(!inAuthority.contains(secret));
    const QString inQuery = StoreUrl(QLatin1String("postgresql://host/journal?sslmode=") +
                                     QString::fromLatin1(text.toUtf8().toPercentEncoding()) +
                                     QLatin1String("&password=") + secret)
                                .shown();
    fuzzRequire(!inQuery.contains(secret));
    return 0;
}

std::vector<QByteArray> fuzzSeeds()
{
    return {QByteArrayLiteral("sqlite:///var/lib/journal%20one.vrk"),
            QByteArrayLiteral("postgresql://ivanov:secret@db.example:5432/journal?sslmode=verify-full"),
            QByteArrayLiteral("postgres:///journal?host=%2Frun%2Fpostgresql&user=ivanov&password=secret"),
            QByteArrayLiteral("postgresql://[::1]/journal?hostaddr=127.0.0.1"),
            QByteArrayLiteral("file:///x")};
}
