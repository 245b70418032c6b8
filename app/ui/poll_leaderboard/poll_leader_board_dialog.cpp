#include "app/ui/poll_leaderboard/poll_leader_board_dialog.h"

#include "app/firebase/firebase_helper.h"
#include "app/helpers/asset_image.h"
#include "app/ui/picture_or_icon.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <limits>

namespace {

constexpr int kLeaderBoardWidth = 500;
constexpr int kLeaderBoardEmptyHeight = 312;
constexpr int kLeaderBoardCellHeight = 62;
constexpr int kLeaderBoardColumnGap = 10;
const QString kLeaderBoardNoName = QStringLiteral("   -");
const QString kLeaderBoardNoPoints = QStringLiteral("    -");

const tk::Json* leaderBoardMember(const tk::Json& entry, const char* key)
{
    return entry.is_object() && entry.contains(key) ? &entry[key] : nullptr;
}

// Whether `first` is placed before `second`: the higher score, then the
// shorter time; entries without a number as score go last.
bool leaderBoardBefore(const tk::Json& first, const tk::Json& second)
{
    const auto number = [](const tk::Json& entry, const char* key, double missing) {
        const tk::Json* value = leaderBoardMember(entry, key);
        return value && value->is_number() ? value->get<double>() : missing;
    };
    constexpr double kNone = std::numeric_limits<double>::infinity();
    const double firstScore = number(first, "score", -kNone);
    const double secondScore = number(second, "score", -kNone);
    if (firstScore != secondScore)
        return firstScore > secondScore;
    return number(first, "time_consumed", kNone) < number(second, "time_consumed", kNone);
}

PollLeaderBoardDialog::Cell leaderBoardCell(const tk::Json& entry)
{
    PollLeaderBoardDialog::Cell cell{kLeaderBoardNoName, kLeaderBoardNoPoints};
    if (const tk::Json* name = leaderBoardMember(entry, "name"); name && name->is_string())
        cell.name = name->get<QString>().section(u' ', 0, 0);
    if (const tk::Json* score = leaderBoardMember(entry, "score"); score && score->is_number())
        cell.points = tk::dartText(*score) + QStringLiteral(" Points");
    return cell;
}

QLabel* leaderBoardText(const QString& text, const QString& style)
{
    auto* label = new QLabel(text);
    // Names are written by the students' own clients: shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

QWidget* leaderBoardCellView(int number, const PollLeaderBoardDialog::Cell& cell)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("leaderboardCell"));
    view->setFixedHeight(kLeaderBoardCellHeight);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    const QString white = QStringLiteral("color: white; font-size: 13px;");
    row->addWidget(leaderBoardText(QString::number(number) + QStringLiteral(". "), white), 0, Qt::AlignTop);
    QLabel* name = leaderBoardText(cell.name, white + QStringLiteral(" font-weight: 600;"));
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setMaximumHeight(2 * name->fontMetrics().lineSpacing() + 2);
    row->addWidget(name, 1, Qt::AlignTop);
    row->addWidget(leaderBoardText(cell.points, white), 0, Qt::AlignTop);
    column->addLayout(row, 1);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 90);"));
    column->addWidget(divider);
    return view;
}

QWidget* leaderBoardTitle()
{
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    const AssetImage trophy{QStringLiteral("assets/images/trophy.png")};
    const QColor gold(0xFF, 0xC1, 0x07);
    const auto trophyView = [&] {
        QLabel* picture = pictureOrIconLabel(trophy, 32, gold);
        picture->setFixedSize(36, 36);
        return picture;
    };
    row->addStretch();
    row->addWidget(trophyView());
    QLabel* tag = leaderBoardText(QStringLiteral("Leaderboard"),
                                  QStringLiteral("color: white; background: #E53935; border-radius: 12px; "
                                                 "padding: 4px 16px; font-size: 16px; font-weight: bold;"));
    row->addWidget(tag);
    row->addWidget(trophyView());
    row->addStretch();
    return title;
}

} // namespace

PollLeaderBoardDialog::PollLeaderBoardDialog(QString chatKey, QWidget* parent) : QWidget(parent), m_body(new QWidget)
{
    setObjectName(QStringLiteral("PollLeaderBoardDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(leaderBoardTitle());
    m_body->setFixedSize(kLeaderBoardWidth, kLeaderBoardEmptyHeight);
    column->addWidget(m_body, 0, Qt::AlignHCenter);
    if (chatKey.isEmpty())
        return;
    try {
        m_entries = FirebaseHelper().getPollLeaderBoard(chatKey);
    } catch (const std::exception& failure) {
        qWarning() << "The poll leaderboard is not watched:" << failure.what();
        return;
    }
    connect(m_entries.get(), &firebase::ValueListener::valueChanged, this, &PollLeaderBoardDialog::showEntries);
    connect(m_entries.get(), &firebase::ValueListener::failed, this, [](const firebase::DatabaseException& error) {
        qWarning() << "The poll leaderboard stopped:" << error.what();
    });
}

PollLeaderBoardDialog::~PollLeaderBoardDialog() = default;

QList<PollLeaderBoardDialog::Cell> PollLeaderBoardDialog::cellsFor(const tk::Json& leaderboard)
{
    std::vector<tk::Json> entries;
    if (leaderboard.is_object() || leaderboard.is_array()) {
        for (const tk::Json& entry : leaderboard)
            entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), leaderBoardBefore);
    QList<Cell> cells;
    for (int index = 0; index < kCells; ++index)
        cells.append(std::size_t(index) < entries.size() ? leaderBoardCell(entries[std::size_t(index)])
                                                         : Cell{kLeaderBoardNoName, kLeaderBoardNoPoints});
    return cells;
}

void PollLeaderBoardDialog::showEntries(const firebase::DataSnapshot& snapshot)
{
    m_cells = cellsFor(snapshot.value());
    delete m_grid;
    qDeleteAll(m_body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_grid = new QGridLayout(m_body);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kLeaderBoardColumnGap);
    m_grid->setVerticalSpacing(0);
    for (int index = 0; index < kCells; ++index)
        m_grid->addWidget(leaderBoardCellView(index + 1, m_cells[index]), index / 2, index % 2);
    // The grid does not scroll: it is as high as its five rows.
    m_body->setFixedSize(kLeaderBoardWidth, kLeaderBoardCellHeight * (kCells / 2));
}
