#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

class ScreenFactories;

// The signed-in student's progress report: the report page the stored
// profile names, in the in-app browser, under the page frame with `title`.
// Without a stored profile it waits with a spinner; a profile without a
// report, or with a report address that does not decipher, shows "No Report
// Available".
class StudentReport final : public tk::Screen {
    Q_OBJECT

public:
    explicit StudentReport(QString title, QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body() const;

    QString m_title;
};

// Registers the screen under its id: (title).
void addStudentReport(ScreenFactories& factories);
