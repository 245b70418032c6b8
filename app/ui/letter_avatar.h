#pragma once

#include <QString>
#include <QWidget>

// A black circle holding a name's first letter in white, painted in one
// widget so that rows of a long list stay cheap to make. The caller sets the
// letter's font.
class LetterAvatar final : public QWidget {
public:
    LetterAvatar(QString letter, int diameter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_letter;
};
