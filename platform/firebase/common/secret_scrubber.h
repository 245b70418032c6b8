#pragma once

#include <QString>
#include <QStringList>

namespace firebase {

// Removes secrets from text before it is stored: the build settings marked
// secret, and what the app registers while it runs (ID and refresh tokens, the
// custom token). Each secret is also matched in its percent-encoded form, the
// way it appears inside a URL.
class SecretScrubber final {
public:
    // Starts with the build settings marked secret.
    SecretScrubber();

    // The process-wide scrubber that crash reporting uses and that
    // Authentication feeds with the tokens it is given.
    [[nodiscard]] static SecretScrubber& shared();

    void add(const QString& secret);
    [[nodiscard]] QString scrub(QString text) const;

    static constexpr QLatin1StringView kReplacement{"[redacted]"};

private:
    void insert(const QString& form);

    // Longest first, so that a secret that contains another is replaced whole.
    QStringList m_forms;
};

} // namespace firebase
