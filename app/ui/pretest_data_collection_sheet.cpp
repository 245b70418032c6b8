#include "app/ui/pretest_data_collection_sheet.h"

#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/bottom_sheet_route.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr tk::Color kSheetText{0xFF212121};
constexpr tk::Color kSheetDimmed{0xFF757575};
const QString kFieldBorder = QStringLiteral(
    "QComboBox { border: 1px solid %1; border-radius: 8px; padding: 10px 12px; background: white; color: #212121; }");

QLabel* sheetText(const QString& text, double size, int weight, tk::Color color)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = color, .fontSize = size, .fontWeight = weight});
    return label;
}

} // namespace

const QStringList& PretestDataCollectionSheet::districts()
{
    // The names are stored and sent as they stand; the nukta is the
    // combining sign U+093C, never a precomposed letter.
    static const QStringList list{
        QStringLiteral("Agra (आगरा)"),
        QStringLiteral("Aligarh (अलीगढ़)"),
        QStringLiteral("Ambedkar Nagar (अम्बेडकर नगर)"),
        QStringLiteral("Amethi (अमेठी)"),
        QStringLiteral("Amroha (अमरोहा)"),
        QStringLiteral("Auraiya (औरैया)"),
        QStringLiteral("Ayodhya (अयोध्या)"),
        QStringLiteral("Azamgarh (आजमगढ़)"),
        QStringLiteral("Baghpat (बागपत)"),
        QStringLiteral("Bahraich (बहराइच)"),
        QStringLiteral("Ballia (बलिया)"),
        QStringLiteral("Balrampur (बलरामपुर)"),
        QStringLiteral("Banda (बांदा)"),
        QStringLiteral("Barabanki (बाराबंकी)"),
        QStringLiteral("Bareilly (बरेली)"),
        QStringLiteral("Basti (बस्ती)"),
        QStringLiteral("Bhadohi / Sant Ravidas Nagar (भदोही / संत रविदास नगर)"),
        QStringLiteral("Bijnor (बिजनौर)"),
        QStringLiteral("Budaun (बदायूं)"),
        QStringLiteral("Bulandshahr (बुलंदशहर)"),
        QStringLiteral("Chandauli (चंदौली)"),
        QStringLiteral("Chitrakoot (चित्रकूट)"),
        QStringLiteral("Deoria (देवरिया)"),
        QStringLiteral("Etah (एटा)"),
        QStringLiteral("Etawah (इटावा)"),
        QStringLiteral("Farrukhabad (फर्रुखाबाद)"),
        QStringLiteral("Fatehpur (फतेहपुर)"),
        QStringLiteral("Fatehpur Sikri (फतेहपुर सीकरी)"),
        QStringLiteral("Firozabad (फिरोजाबाद)"),
        QStringLiteral("Gautam Buddha Nagar (गौतम बुद्ध नगर)"),
        QStringLiteral("Ghaziabad (गाज़ियाबाद)"),
        QStringLiteral("Ghazipur (गाज़ीपुर)"),
        QStringLiteral("Gonda (गोंडा)"),
        QStringLiteral("Gorakhpur (गोरखपुर)"),
        QStringLiteral("Hamirpur (हमीरपुर)"),
        QStringLiteral("Hapur (हापुड़)"),
        QStringLiteral("Hardoi (हरदोई)"),
        QStringLiteral("Hathras (हाथरस)"),
        QStringLiteral("Jalaun (जालौन)"),
        QStringLiteral("Jaunpur (जौनपुर)"),
        QStringLiteral("Jhansi (झांसी)"),
        QStringLiteral("Kannauj (कन्नौज)"),
        QStringLiteral("Kanpur Dehat (कानपुर देहात)"),
        QStringLiteral("Kanpur Nagar (कानपुर नगर)"),
        QStringLiteral("Kasganj (कासगंज)"),
        QStringLiteral("Kaushambi (कौशाम्बी)"),
        QStringLiteral("Kushinagar (कुशीनगर)"),
        QStringLiteral("Lakhimpur Kheri (लखीमपुर खीरी)"),
        QStringLiteral("Lalitpur (ललितपुर)"),
        QStringLiteral("Lucknow (लखनऊ)"),
        QStringLiteral("Maharajganj (महराजगंज)"),
        QStringLiteral("Mahoba (महोबा)"),
        QStringLiteral("Mainpuri (मैनपुरी)"),
        QStringLiteral("Mathura (मथुरा)"),
        QStringLiteral("Mau (मऊ)"),
        QStringLiteral("Meerut (मेरठ)"),
        QStringLiteral("Mirzapur (मिर्जापुर)"),
        QStringLiteral("Moradabad (मुरादाबाद)"),
        QStringLiteral("Muzaffarnagar (मुज़फ्फरनगर)"),
        QStringLiteral("Pilibhit (पीलीभीत)"),
        QStringLiteral("Pratapgarh (प्रतापगढ़)"),
        QStringLiteral("Prayagraj (प्रयागराज)"),
        QStringLiteral("Rae Bareli (रायबरेली)"),
        QStringLiteral("Rampur (रामपुर)"),
        QStringLiteral("Saharanpur (सहारनपुर)"),
        QStringLiteral("Sambhal (सम्भल)"),
        QStringLiteral("Sant Kabir Nagar (संत कबीर नगर)"),
        QStringLiteral("Shahjahanpur (शाहजहांपुर)"),
        QStringLiteral("Shamli (शामली)"),
        QStringLiteral("Shravasti (श्रावस्ती)"),
        QStringLiteral("Siddharthnagar (सिद्धार्थनगर)"),
        QStringLiteral("Sitapur (सीतापुर)"),
        QStringLiteral("Sonbhadra (सोनभद्र)"),
        QStringLiteral("Sultanpur (सुल्तानपुर)"),
        QStringLiteral("Unnao (उन्नाव)"),
        QStringLiteral("Varanasi (वाराणसी)"),
    };
    return list;
}

const QStringList& PretestDataCollectionSheet::categories()
{
    static const QStringList list{QStringLiteral("General"), QStringLiteral("SC"), QStringLiteral("ST"),
                                  QStringLiteral("OBC"), QStringLiteral("EWS")};
    return list;
}

const QStringList& PretestDataCollectionSheet::genders()
{
    static const QStringList list{QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Others")};
    return list;
}

PretestDataCollectionSheet::PretestDataCollectionSheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PretestDataCollectionSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 24);
    column->setSpacing(0);
    auto* handle = new QWidget;
    handle->setFixedSize(40, 4);
    handle->setAttribute(Qt::WA_StyledBackground);
    handle->setStyleSheet(QStringLiteral("background: #BDBDBD; border-radius: 2px;"));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(sheetText(QStringLiteral("Before You Begin"), 18, 600, kSheetText));
    column->addSpacing(4);
    column->addWidget(
        sheetText(QStringLiteral("Please fill in the details below to continue."), 13, 400, kSheetDimmed));
    column->addSpacing(20);
    column->addWidget(dropdownField(QStringLiteral("District"), QStringLiteral("Select District"), districts()));
    column->addSpacing(16);
    column->addWidget(dropdownField(QStringLiteral("Category"), QStringLiteral("Select Category"), categories()));
    column->addSpacing(16);
    column->addWidget(dropdownField(QStringLiteral("Gender"), QStringLiteral("Select Gender"), genders()));
    column->addSpacing(24);
    auto* proceed = new PrimaryButton({.onPressed = [this] { submit(); }, .title = QStringLiteral("Continue")});
    proceed->setObjectName(QStringLiteral("pretestContinue"));
    column->addWidget(proceed);
}

QWidget* PretestDataCollectionSheet::dropdownField(const QString& label, const QString& hint, const QStringList& items)
{
    auto* field = new QWidget;
    auto* column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(sheetText(label, 13, 500, kSheetDimmed));
    auto* box = new QComboBox;
    box->setObjectName(label);
    box->setPlaceholderText(hint);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setStyleSheet(kFieldBorder.arg(QStringLiteral("#BDBDBD")));
    column->addWidget(box);
    QLabel* error = sheetText(QString(), 12, 400, tk::Color(0xFFD32F2F));
    error->hide();
    column->addWidget(error);
    m_fields.append({.label = label, .box = box, .error = error});
    connect(box, &QComboBox::currentIndexChanged, this, [this] { showErrors(); });
    return field;
}

void PretestDataCollectionSheet::showErrors()
{
    for (const Field& field : std::as_const(m_fields)) {
        const bool missing = m_error && field.box->currentIndex() < 0;
        field.error->setText(missing ? field.label + QStringLiteral(" is required") : QString());
        field.error->setVisible(missing);
        field.box->setStyleSheet(kFieldBorder.arg(missing ? QStringLiteral("#D32F2F") : QStringLiteral("#BDBDBD")));
    }
}

void PretestDataCollectionSheet::submit()
{
    m_error = true;
    showErrors();
    for (const Field& field : std::as_const(m_fields)) {
        if (field.box->currentIndex() < 0)
            return;
    }
    tk::Navigator::of(this).pop(PretestData{.district = m_fields.at(0).box->currentText(),
                                            .category = m_fields.at(1).box->currentText(),
                                            .gender = m_fields.at(2).box->currentText()});
}

QComboBox* PretestDataCollectionSheet::field(int index) const
{
    return m_fields.at(index).box;
}

QString PretestDataCollectionSheet::errorText(int index) const
{
    const Field& field = m_fields.at(index);
    return field.error->isHidden() ? QString() : field.error->text();
}

QCoro::Task<std::optional<PretestData>> showPretestDataCollectionSheet(const QWidget* context)
{
    co_return co_await tk::showModalBottomSheet<PretestData>(
        context, new PretestDataCollectionSheet,
        {.isScrollControlled = true, .backgroundColor = Qt::white, .topCornerRadius = 20});
}
