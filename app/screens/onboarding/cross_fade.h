#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace tk {
class Animation;
}

// Shows one child at a time; a new child takes over with a cross-fade of
// kDuration on the toolkit clock: the one before fades out over it.
class CrossFade final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 400;

    explicit CrossFade(QWidget* child, QWidget* parent = nullptr);
    ~CrossFade() override;
    Q_DISABLE_COPY_MOVE(CrossFade)

    // Takes `child` over and shows it in place of the current one.
    void setChild(QWidget* child);
    [[nodiscard]] QWidget* child() const { return m_child; }
    [[nodiscard]] bool isFading() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_child;
    QLabel* m_fadingOut = nullptr;
    std::unique_ptr<tk::Animation> m_fade;
};
