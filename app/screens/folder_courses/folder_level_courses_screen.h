#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>
#include <optional>

class FolderLevelCoursesBloc;

// One level of the folder catalogue: the folders and courses in one folder,
// with its own controller. Walking down or back up replaces the page with
// the other level, so a catalogue is always one page; back at the top of
// the tree, or at the catalogue's root folder, back leaves it. Back never
// waits on the platform: the level above is looked up while this one is
// shown, and back leaves the catalogue when that lookup has not answered.
class FolderLevelCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // The folder listed; "-1" is the top of the tree.
        QString folderId = QStringLiteral("-1");
        // The catalogue's root folder: "-1", or the folder a tile names.
        QString initialParentId = QStringLiteral("-1");
        // The folder the user came back from; "-1" when walking down.
        QString cameBackFrom = QStringLiteral("-1");
        // The listed folder's own parent; "-1" at the top or when unknown.
        QString parentId = QStringLiteral("-1");
        QString title;
        bool showTitle = true;
        bool showAppBar = true;
    };

    explicit FolderLevelCoursesScreen(Properties properties, QWidget* parent = nullptr);
    ~FolderLevelCoursesScreen() override;
    Q_DISABLE_COPY_MOVE(FolderLevelCoursesScreen)

    [[nodiscard]] const Properties& properties() const { return m_properties; }
    // Whether the level above has been looked up, so back goes up to it.
    [[nodiscard]] bool knowsTheLevelAbove() const { return m_parent.has_value(); }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Whether back leaves the catalogue from this level without the level
    // above.
    [[nodiscard]] bool leavesOnBack() const;
    // Asks for the record of the level above, for the back step.
    QCoro::Task<> lookUpParent();
    // The back step: true lets the page go; otherwise the level above has
    // taken its place.
    QCoro::Task<bool> moveBack();

    Properties m_properties;
    std::unique_ptr<FolderLevelCoursesBloc> m_bloc;
    // What the lookup told of the level above: its own parent and its title.
    struct ParentLevel {
        QString parentId;
        QString title;
    };
    std::optional<ParentLevel> m_parent;
};
