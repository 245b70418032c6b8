/*
 * Builds one JSON report for each recorded error and hands it to the store. Log lines, custom keys
 * and the user identifier are gathered in memory between errors, and recordError() copies them
 * through clean() once more. Recording does not clear them, so later reports carry them too.
 * Turning collection off stops only the writing: context is still gathered and shows up in reports
 * made after it is turned on again.
 */
#include "platform/firebase/crashlytics/firebase_crashlytics.h"

#include "platform/firebase/common/secret_scrubber.h"

#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QStandardPaths>

namespace firebase {
namespace {

// Scrubbed before it is cut, so that no part of a secret survives a cut.
QString clean(const QString& text, qsizetype limit)
{
    QString scrubbed = SecretScrubber::shared().scrub(text);
    if (scrubbed.size() <= limit)
        return scrubbed;
    scrubbed.truncate(limit);
    // A cut can fall inside a surrogate pair; the lone first half is dropped, leaving limit - 1
    // units. `limit` must be above zero, as back() needs a character.
    if (scrubbed.back().isHighSurrogate())
        scrubbed.chop(1);
    return scrubbed;
}

tk::Json textOf(const QString& text, qsizetype limit)
{
    return clean(text, limit).toStdString();
}

} // namespace

FirebaseCrashlytics::FirebaseCrashlytics(QString directory, QString ownedRoot)
    : m_store(std::move(directory), std::move(ownedRoot))
{}

QString FirebaseCrashlytics::defaultDirectory(const QString& appName)
{
    return defaultRoot() + QLatin1Char('/') + appName;
}

QString FirebaseCrashlytics::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/crashlytics");
}

void FirebaseCrashlytics::recordError(const CrashError& error)
{
    if (!m_enabled)
        return;
    // One reading of the clock serves both the report's time field and its file name, so the two
    // agree.
    const QDateTime now = tk::now();
    tk::Json report{{"time", now.toUTC().toString(Qt::ISODateWithMs).toStdString()},
                    {"fatal", error.fatal},
                    {"reason", textOf(error.reason, kMaxLineLength)},
                    {"error", textOf(error.error, kMaxErrorLength)},
                    {"stackTrace", textOf(error.stackTrace, kMaxStackLength)},
                    {"information", tk::Json::array()},
                    {"userIdentifier", textOf(m_userIdentifier, kMaxLineLength)},
                    {"customKeys", tk::Json::object()},
                    {"log", tk::Json::array()}};
    // Keeps the first kMaxLogLines lines, unlike the log, which keeps the latest. The min is
    // needed because first() must not be asked for more than the list holds.
    for (const QString& line : error.information.first(std::min(error.information.size(), kMaxLogLines)))
        report["information"].push_back(textOf(line, kMaxLineLength));
    // Keys are stored as given and cleaned only here. Two keys that become equal by scrubbing or
    // cutting share one entry, and the later in map order wins.
    for (auto key = m_customKeys.cbegin(); key != m_customKeys.cend(); ++key)
        report["customKeys"][clean(key.key(), kMaxLineLength).toStdString()] = textOf(key.value(), kMaxLineLength);
    // Scrubbed again: a secret may have been registered after the line was logged.
    for (const QString& line : m_log)
        report["log"].push_back(textOf(line, kMaxLineLength));
    m_store.add(tk::dumpJson(report), now.toMSecsSinceEpoch());
}

void FirebaseCrashlytics::log(const QString& line)
{
    m_log.push_back(clean(line, kMaxLineLength));
    if (qsizetype(m_log.size()) > kMaxLogLines)
        m_log.pop_front();
}

void FirebaseCrashlytics::setCustomKey(const QString& key, const QString& value)
{
    if (!m_customKeys.contains(key) && m_customKeys.size() >= kMaxCustomKeys)
        return;
    m_customKeys.insert(key, clean(value, kMaxLineLength));
}

void FirebaseCrashlytics::setUserIdentifier(const QString& identifier)
{
    m_userIdentifier = clean(identifier, kMaxLineLength);
}

} // namespace firebase
