/*
 * Sends the content controller one of two events, a search with the field's text or a refresh that
 * brings the folder's list back. Typed text reaches search() through m_debouncer, while the return
 * key and the trailing button on an empty field call it directly. m_currentText holds the last
 * edit and decides whether the trailing button searches or clears; the icon is rebuilt after each
 * change to it. The bar may work on a borrowed QLineEdit, which the destructor hands back before
 * the child widgets are destroyed.
 */
#include "app/ui/folder_course_content_based_search_bar.h"

#include "app/blocs/folder_content/folder_initial_content_bloc.h"
#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kSearchBarHeight = 50;
constexpr int kSearchMinimumLength = 3;
constexpr MaterialIcon kSearchIcon{0xE8B6};
constexpr MaterialIcon kCloseIcon{0xE5CD};

bool searchEnabled()
{
    // No cached configuration counts as off. The constructor is the only caller, so a
    // configuration that arrives later does not change a bar already made.
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    return configuration && isOn(configuration->courseRemoteConfig.CONTENT_SEARCH_IN_FOLDER_COURSES);
}

} // namespace

// m_field and m_fieldOwner read m_properties, so they have to stay declared after it. The owner is
// noted here because adding the field to the row below gives it a new parent.
FolderCourseContentBasedSearchBar::FolderCourseContentBasedSearchBar(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_field(m_properties.field ? m_properties.field : new QLineEdit),
      m_fieldOwner(m_properties.field ? m_properties.field->parentWidget() : nullptr),
      m_trailing(new QToolButton)
{
    setObjectName(QStringLiteral("FolderCourseContentBasedSearchBar"));
    setVisible(searchEnabled());
    setStyleSheet(QStringLiteral("#searchBox { background: #FFFFFF; border: 1px solid #BDBDBD; border-radius: 8px; }"
                                 " QLineEdit { border: none; background: transparent; font-size: 15px; }"));
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("searchBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setFixedHeight(kSearchBarHeight);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 4, 0);
    m_field->setPlaceholderText(QStringLiteral("Search"));
    // The destructor hides a field it gives back, so one handed to a later bar has to be shown
    // again.
    m_field->show();
    row->addWidget(m_field, 1);
    m_trailing->setObjectName(QStringLiteral("searchTrailing"));
    m_trailing->setAutoRaise(true);
    m_trailing->setFixedSize(40, 40);
    row->addWidget(m_trailing);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 4);
    outer->addWidget(box);

    // textEdited fires for the user's edits only, not for clear() or setText(), so the clear
    // button below has to bring m_currentText, the icon and the list up to date itself.
    connect(m_field, &QLineEdit::textEdited, this,
            [this](const QString& text) { tk::guarded([&] { textChanged(text); }); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { tk::guarded([this] { search(); }); });
    connect(m_trailing, &QToolButton::clicked, this, [this] {
        tk::guarded([this] {
            if (m_currentText.isEmpty()) {
                search();
                return;
            }
            m_field->clear();
            // Emptied before updateTrailingIcon(), which picks the icon from it.
            m_currentText.clear();
            updateTrailingIcon();
            reset();
        });
    });
    updateTrailingIcon();
}

FolderCourseContentBasedSearchBar::~FolderCourseContentBasedSearchBar()
{
    // A field made here, or one whose owner is gone (the QPointer is then null), stays a child of
    // the box and is destroyed with it. A borrowed one must leave now, before the base destructor
    // deletes the children.
    if (m_properties.field && m_fieldOwner && m_field->parentWidget() != m_fieldOwner) {
        m_field->hide();
        m_field->setParent(m_fieldOwner);
    }
}

void FolderCourseContentBasedSearchBar::textChanged(const QString& text)
{
    m_currentText = text;
    updateTrailingIcon();
    if (text.isEmpty()) {
        reset();
        return;
    }
    // "al" starts no search and "alg" starts the wait. The minimum holds for typing only: the
    // return key searches for "al" too.
    if (m_field->text().size() >= kSearchMinimumLength)
        tk::detach(m_debouncer.call([this] { search(); }));
}

void FolderCourseContentBasedSearchBar::search()
{
    // Read when the search runs, not when it was asked for, so a delayed search sends the text as
    // it stands by then. The same goes for the parentId below, which setParentId() may have
    // changed.
    const QString text = m_field->text();
    if (text.isEmpty())
        return;
    const ContentQueryFields queries = {{QStringLiteral("course_id"), m_properties.courseId},
                                        {QStringLiteral("parent_id"), m_properties.parentId},
                                        {QStringLiteral("start"), QStringLiteral("-1")},
                                        {QStringLiteral("search"), text}};
    // isInitial has to match the controller provided above this widget, since it alone decides
    // which type is looked up here and in reset().
    if (m_properties.isInitial)
        tk::read<FolderInitialContentBloc>(this).add(FolderInitialContentSearch{queries});
    else
        tk::read<SubFolderContentBloc>(this).add(FolderContentSearch{queries});
}

void FolderCourseContentBasedSearchBar::reset()
{
    // A search still waiting would bring the hits back over the list.
    m_debouncer.cancel();
    if (m_properties.isInitial)
        tk::read<FolderInitialContentBloc>(this).add(RefreshFolderInitialContent{});
    else
        tk::read<SubFolderContentBloc>(this).add(RefreshSubFolderContent{});
}

void FolderCourseContentBasedSearchBar::updateTrailingIcon()
{
    // On the first call there is no icon yet, and deleting null does nothing. The old icon goes at
    // once, so the button holds one at a time.
    delete m_trailing->findChild<MaterialIconView*>();
    auto* icon =
        new MaterialIconView(m_currentText.isEmpty() ? kSearchIcon : kCloseIcon, 24, QColor(0xFF616161), m_trailing);
    // Centres the 24 pixel icon in the 40 pixel button: (40 - 24) / 2 = 8. No layout places it,
    // and a child added to a visible parent stays hidden until shown.
    icon->move(8, 8);
    icon->show();
    m_trailing->setAccessibleName(m_currentText.isEmpty() ? QStringLiteral("search") : QStringLiteral("clear"));
}
