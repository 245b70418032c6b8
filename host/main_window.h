#pragma once

#include <QMainWindow>

// The one window. It hosts the engine view, which starts App, and keeps the
// frame it was made with rather than taking the view's preferred size.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MainWindow)
};
