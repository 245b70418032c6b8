#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace firebase {

// Removes secrets from text before it is stored: the build settings marked
// secret, and what the app registers while it runs (ID and refresh tokens, the
// custom token). Each secret is also matched in its percent-encoded form, the
// way it appears inside a URL.
//
// Tokens are registered by slot, each replacing the last one of its slot; a
// replaced token is still scrubbed for kReplacedLifetime and then forgotten,
// so over a long session the set, and the cost of a scrub, stay as they were
// after the first sign-in.
class SecretScrubber final {
public:
    // An ID token is good for an hour after it was issued: for that long a
    // replaced one may still sit in a late error text or a request in flight.
    static constexpr std::chrono::hours kReplacedLifetime{1};
    // Replaced tokens kept at most, however the clock moves.
    static constexpr qsizetype kMaxReplaced = 16;

    // Starts with the build settings marked secret.
    SecretScrubber();

    // The process-wide scrubber that crash reporting uses and that
    // Authentication feeds with the tokens it is given.
    [[nodiscard]] static SecretScrubber& shared();

    // Scrubs `secret` for good.
    void add(const QString& secret);
    // Scrubs `secret` in place of the one last registered under `slot`
    // (which is kept for kReplacedLifetime on tk::clock()). An empty `secret`
    // only retires the slot's current one.
    void replace(const QString& slot, const QString& secret);
    [[nodiscard]] QString scrub(QString text) const;

    // The forms matched, for tests.
    [[nodiscard]] qsizetype formCount() const { return m_forms.size(); }

    static constexpr QLatin1StringView kReplacement{"[redacted]"};

private:
    struct Replaced {
        QString secret;
        QDateTime forgetAt;
    };

    void rebuild();

    QStringList m_permanent;
    QHash<QString, QString> m_current;
    // Oldest first.
    std::vector<Replaced> m_replaced;
    // Every form of every secret, longest first, so that a secret that
    // contains another is replaced whole.
    QStringList m_forms;
};

} // namespace firebase
