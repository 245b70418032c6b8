#pragma once

#include "app/helpers/debouncer.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

// The search field over a folder course's content list: it searches the
// folder the list shows through the nearest content controller (the
// top-level one, or the sub-folder one), 700 ms after the last change of
// three characters or more, or at once on the keyboard's search action; an
// emptied field shows the folder's list again. Shown only when the cached
// configuration's CONTENT_SEARCH_IN_FOLDER_COURSES is "1"; otherwise it takes
// no room.
class FolderCourseContentBasedSearchBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSearchDelay{700};

    struct Properties {
        // The top level (true) or a sub-folder (false).
        bool isInitial = true;
        QString courseId;
        // The folder searched: "-1" for the course's top level.
        QString parentId = QStringLiteral("-1");
        // The text field to use, or none to make one. A field handed in stays
        // its owner's: when the bar goes it gives the field back, untouched.
        QLineEdit* field = nullptr;
    };

    explicit FolderCourseContentBasedSearchBar(Properties properties, QWidget* parent = nullptr);
    ~FolderCourseContentBasedSearchBar() override;
    Q_DISABLE_COPY_MOVE(FolderCourseContentBasedSearchBar)

    // The top level learns its folder once its list has loaded.
    void setParentId(const QString& parentId) { m_properties.parentId = parentId; }
    [[nodiscard]] QLineEdit* field() const { return m_field; }

private:
    void textChanged(const QString& text);
    void search();
    void reset();
    void updateTrailingIcon();

    Properties m_properties;
    QLineEdit* m_field;
    // The owner of a field handed in, to give it back to.
    QPointer<QWidget> m_fieldOwner;
    QToolButton* m_trailing;
    Debouncer m_debouncer{kSearchDelay};
    QString m_currentText;
};
