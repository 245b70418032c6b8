#pragma once

#include "app/models/tests/test_maker_section_response.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <optional>

class InputField;
class QLabel;

// The test maker's last page: a question count for each chosen section (at
// most 50, and at most the section's own maximum), checked while typing and
// at submit, and a time limit in whole minutes. "Submit" opens the exam on a
// test the server generates from these choices, starting at question 1.
class TestMakerConfigurationInputScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `sections` in the order chosen; `testSeriesIds` joined with ",".
    TestMakerConfigurationInputScreen(QList<TestMakerSectionData> sections, QString testSeriesIds,
                                      QWidget* parent = nullptr);
    ~TestMakerConfigurationInputScreen() override;
    Q_DISABLE_COPY_MOVE(TestMakerConfigurationInputScreen)

    // The count field of section `index`, and its error text (empty: none).
    [[nodiscard]] InputField* countField(qsizetype index) const { return m_controllers.value(index); }
    [[nodiscard]] std::optional<QString> errorMessage(qsizetype index) const { return m_errorMessages.value(index); }
    [[nodiscard]] InputField* timeField() const { return m_timeController; }

    // "Submit".
    void submitForm();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* sectionRow(qsizetype index);
    void validateInput(const QString& text, qsizetype index, qint64 bound);
    void setError(qsizetype index, std::optional<QString> error);

    QList<TestMakerSectionData> m_sections;
    QString m_testSeriesIds;
    QList<InputField*> m_controllers;
    QList<std::optional<QString>> m_errorMessages;
    QList<QLabel*> m_errorLines;
    InputField* m_timeController = nullptr;
};
