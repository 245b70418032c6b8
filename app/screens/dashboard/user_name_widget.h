#pragma once

#include <QString>
#include <QWidget>

// The dashboard's greeting: "Hello, " and the student's name.
class UserNameWidget final : public QWidget {
    Q_OBJECT

public:
    explicit UserNameWidget(const QString& name, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UserNameWidget)
};
