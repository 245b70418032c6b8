#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class CommentInput;
class CommonCommentsBloc;
class QScrollArea;

// The comments of a recorded video (or a feed post), live from the app's
// database, with an input to add one. Embedded under a player it has a
// "Comments" header with "View all", which opens the full page listing every
// comment instead of the newest 50. It makes its own controller and asks it
// for the comments at once; in review mode it is empty.
class CommonCommentsScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // The video item's id, or the feed post's id.
        QString threadId;
        bool isFolderCourse = false;
        // A page of its own, with an app bar, instead of the embedded panel.
        bool fullPage = false;
        bool allComments = false;
        bool isFeedPost = false;
    };

    explicit CommonCommentsScreen(Properties properties, QWidget* parent = nullptr);
    ~CommonCommentsScreen() override;
    Q_DISABLE_COPY_MOVE(CommonCommentsScreen)

    [[nodiscard]] CommonCommentsBloc& bloc() const { return *m_bloc; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* commentsView();
    void addComment(const QString& text);
    void viewAll();

    Properties m_properties;
    std::unique_ptr<CommonCommentsBloc> m_bloc;
    CommentInput* m_input = nullptr;
    QScrollArea* m_list = nullptr;
};
