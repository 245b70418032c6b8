#pragma once

#include "app/models/tests/pretest_data.h"

#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QComboBox;
class QLabel;

// The questionnaire some test series ask before a test: district, category
// and gender, each from a fixed list. Answers are personal data: they are
// handed back to the caller only, never logged.
class PretestDataCollectionSheet final : public QWidget {
    Q_OBJECT

public:
    static const QStringList& districts();
    static const QStringList& categories();
    static const QStringList& genders();

    explicit PretestDataCollectionSheet(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PretestDataCollectionSheet)

    // "Continue": closes the sheet with the answers once all three are
    // chosen; until then every field without a choice shows its error.
    void submit();

    [[nodiscard]] QComboBox* field(int index) const;
    // The error shown under field `index`, or "" when none is.
    [[nodiscard]] QString errorText(int index) const;

private:
    struct Field {
        QString label;
        QComboBox* box = nullptr;
        QLabel* error = nullptr;
    };
    QWidget* dropdownField(const QString& label, const QString& hint, const QStringList& items);
    void showErrors();

    QList<Field> m_fields;
    bool m_error = false;
};

// Opens the questionnaire as a bottom sheet; none when it was dismissed.
QCoro::Task<std::optional<PretestData>> showPretestDataCollectionSheet(const QWidget* context);
