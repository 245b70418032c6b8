#pragma once

#include <QMainWindow>
#include <QString>

// The app library Lindmar runs.
inline const QString kAppLibrary = QStringLiteral("App");

// The one window. It hosts the engine view, which starts the app library
// `appLibrary` names (kAppLibrary in Lindmar; the end-to-end tests give their
// own), and keeps the frame it was made with rather than taking the view's
// preferred size.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QString& appLibrary, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MainWindow)
};
