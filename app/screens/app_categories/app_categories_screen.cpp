/*
 * Shows the categories the bloc delivers and sends the chosen one back to it. build() subscribes
 * to the bloc, asks for the categories and lets a BlocBuilder make the body anew for the states
 * that follow. A loaded state goes through loadedBody, which keeps the categories and fills the
 * list; typing and tapping afterwards redraw only the rows, through fillList. The choice lives in
 * m_chosen, outside the body, so it survives both a rebuild and a search that hides its row.
 * Saving only adds an event; the listener made in build() acts on the outcome.
 */
#include "app/screens/app_categories/app_categories_screen.h"

#include "app/blocs/app_category/app_category_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/image_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/primary_button.h"
#include "app/ui/rounded_tap_box.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Used for the picture's width and for both sides of its box.
constexpr int kCategoryImageWidth = 60;
// Border of the chosen row.
const QColor kCategoryAmber(0xFF, 0xC1, 0x07);

} // namespace

AppCategoriesScreen::AppCategoriesScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("AppCategoriesScreen"));
}

AppCategoriesScreen::~AppCategoriesScreen() = default;

// Matches anywhere in the name and keeps the order of the input: " Med " becomes "med" and finds
// "Paramedical". Empty or blank text finds every category, since each string contains the empty
// one.
QList<AppCategoryData> AppCategoriesScreen::filtered(const QList<AppCategoryData>& categories, const QString& text)
{
    const QString wanted = text.toLower().trimmed();
    QList<AppCategoryData> found;
    for (const AppCategoryData& category : categories)
        if (category.name.toLower().trimmed().contains(wanted))
            found.push_back(category);
    return found;
}

QWidget* AppCategoriesScreen::build()
{
    AppCategoryBloc& bloc = tk::read<AppCategoryBloc>(this);
    const QPointer<AppCategoriesScreen> page = this;
    // The listener sees every state of the bloc but acts only on a finished update. The message
    // comes first because it needs this page, which moveTo then replaces.
    m_listener = std::make_shared<tk::BlocListener<AppCategoryState>>(bloc, [page](const AppCategoryState& state) {
        if (!page || !std::holds_alternative<UserAppCategoryUpdated>(state))
            return;
        UIHelper::showMessage(page, QStringLiteral("Category updated successfully"));
        moveTo(page, ScreenFactories::shared().make({ScreenId::Home, {}}), {.clearRoute = true});
    });
    bloc.add(LoadAppCategories{});

    auto* body =
        new tk::BlocBuilder<AppCategoryState>(bloc, [this](const AppCategoryState& state, QWidget*) -> QWidget* {
            // Both point into the body of the previous state. Only loadedBody sets them again, so
            // in the other states fillList finds no list and returns.
            m_search = nullptr;
            m_list = nullptr;
            if (std::holds_alternative<AppCategoriesError>(state))
                return new Offline;
            if (std::holds_alternative<NoAppCategories>(state))
                return new NoData(QStringLiteral("No categories found"), NoDataScreenType::defaultType);
            // Every state but the two above gets the heading and the button; the list is added
            // only once categories are loaded. A save tapped before that, with nothing chosen,
            // just asks for a choice.
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(8, 8, 8, 8);
            column->addWidget(
                course_widgets::label(QStringLiteral(" Select Category"), StyleHelper::mainHeadingStyle()));
            // The list or the stretch takes the spare height, which keeps the button at the bottom
            // in both cases.
            if (const auto* loaded = std::get_if<AppCategoriesLoaded>(&state))
                column->addWidget(loadedBody(loaded->categories, loaded->selected), 1);
            else
                column->addStretch();
            column->addWidget(new PrimaryButton({.onPressed = [this] { save(); }, .title = QStringLiteral("Save")}));
            return page;
        });
    return new CustomScaffold({.body = body, .showAppBar = true, .showDrawer = false});
}

QWidget* AppCategoriesScreen::loadedBody(const QList<AppCategoryData>& categories, const QList<AppCategoryData>& stored)
{
    m_categories = categories;
    // The stored category fills in only while nothing is chosen. With A and B stored, A starts
    // chosen; if the user then taps C, a later loaded state leaves C in place.
    if (!stored.isEmpty() && !m_chosen)
        m_chosen = stored.front();
    for (const AppCategoryData& category : stored)
        m_currentlySelectedCategories.insert(category);
    m_currentlySelectedCategories.subtract(m_currentlyUnselectedCategories);

    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 8, 0, 8);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("categorySearch"));
    m_search->setPlaceholderText(QStringLiteral("Search Category"));
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #FFBDBDBD; border-radius: 20px; padding: 8px 14px; }"));
    // The matches must be stored before fillList, which reads them.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filtered = filtered(m_categories, text);
        fillList();
    });
    column->addWidget(m_search);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("categoryList"));
    // The layout is kept so that rows can be replaced without touching the search field, which
    // keeps its text and focus.
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 8, 0, 8);
    column->addWidget(course_widgets::verticalScroll(list), 1);
    fillList();
    return part;
}

// Removes the old rows and builds new ones from the current search and choice. Does nothing while
// no list is shown.
void AppCategoriesScreen::fillList()
{
    if (!m_list)
        return;
    // A row's own tap redraws the list: the old rows go once it returns.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        // takeAt hands over the layout item but not its widget, so each is disposed of separately.
        // The row is hidden at once, or it would stay visible beside the new ones until its
        // deletion. The closing stretch has no widget.
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // m_filtered is empty until the first search, so an empty field has to show m_categories. A
    // field with only spaces is not empty, but its matches are all the categories.
    m_buildData = m_search && !m_search->text().isEmpty() ? m_filtered : m_categories;
    for (const AppCategoryData& category : std::as_const(m_buildData)) {
        const bool isChosen = m_chosen && *m_chosen == category;
        // The other rows have a white border of the same width, so choosing one does not shift its
        // content. The tap handler keeps its own copy of the category, as m_buildData is replaced
        // at the next fill.
        auto* row = new RoundedTapBox({.fill = Qt::white,
                                       .border = isChosen ? kCategoryAmber : QColor(Qt::white),
                                       .borderWidth = 2.5,
                                       .radius = 8},
                                      [this, category] { choose(category); });
        row->setObjectName(QStringLiteral("categoryRow"));
        row->setAccessibleName(category.name);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 8, 12, 8);
        layout->addWidget(course_widgets::label(category.name, {.fontSize = 16, .fontWeight = 600}), 1);
        auto* picture =
            new ImageBuilder({.imageUrl = category.image, .fit = BoxFit::Contain, .width = kCategoryImageWidth});
        // A fixed square, so that the picture's own size cannot change the row's height.
        picture->setFixedSize(kCategoryImageWidth, kCategoryImageWidth);
        layout->addWidget(picture);
        m_list->addWidget(row);
    }
    // Keeps a short list at the top instead of spreading its rows.
    m_list->addStretch();
}

// The argument may belong to the tapped row's handler; it stays valid during the redraw because
// fillList deletes rows later.
void AppCategoriesScreen::choose(const AppCategoryData& category)
{
    m_chosen = category;
    fillList();
}

void AppCategoriesScreen::save()
{
    if (!m_chosen) {
        UIHelper::showMessage(this, QStringLiteral("Please select a category"));
        return;
    }
    // The event takes a list, so the single choice is sent as a list of one. The category goes out
    // even if it is the stored one or the search currently hides it.
    tk::read<AppCategoryBloc>(this).add(UpdateUserAppCategory{{*m_chosen}});
}
