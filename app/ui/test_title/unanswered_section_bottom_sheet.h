#pragma once

#include "app/helpers/test_helper.h"

#include <QList>
#include <QString>
#include <QWidget>

// The sheet that stops a submission while compulsory questions are left:
// the count of unanswered questions, one row per section with its count and
// "Go Back & Attempt", which closes the sheet.
class UnansweredSectionBottomSheet final : public QWidget {
    Q_OBJECT

public:
    explicit UnansweredSectionBottomSheet(const QList<UnansweredSectionCount>& sections, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UnansweredSectionBottomSheet)

    // "You have 3 unanswered questions. Please attempt all questions before
    // submitting." ("question" for one).
    [[nodiscard]] static QString summaryText(const QList<UnansweredSectionCount>& sections);
};
