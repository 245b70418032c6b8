#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Sets the process's local time zone for one test, so results in local time
// do not depend on the machine, and puts the previous one back afterwards.
class ScopedTimeZone final {
public:
    explicit ScopedTimeZone(const char* zone) : m_hadZone(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }

    ~ScopedTimeZone()
    {
        if (m_hadZone) {
            qputenv("TZ", m_previous);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    bool m_hadZone;
    QByteArray m_previous;
};
