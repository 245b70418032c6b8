#pragma once

#include <QWidget>

struct CourseRecordData;

// A content card's picture, 16:9: the item's thumbnail, else its YouTube
// picture, the document or folder picture by kind; over it a grey lock when
// locked, or a white play mark on an open video.
class FolderTileThumbNail final : public QWidget {
    Q_OBJECT

public:
    // `kind`: the lower-cased material type; `thumbnail`: the thumbnail as
    // text ("null" when missing, which is not blank).
    FolderTileThumbNail(const QString& kind, const QString& thumbnail, bool locked, const CourseRecordData& item,
                        QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FolderTileThumbNail)

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_picture = nullptr;
    QWidget* m_mark = nullptr;
};
