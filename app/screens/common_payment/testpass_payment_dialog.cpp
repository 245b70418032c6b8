#include "app/screens/common_payment/testpass_payment_dialog.h"

#include "app/helpers/strings.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kOfferPadding = 16;
constexpr double kOfferButtonHeight = 44;

// The offer's picture in the largest square the sheet leaves it, centred.
class TestpassOfferPicture final : public QWidget {
public:
    explicit TestpassOfferPicture(const RemoteText& imageUrl)
        : m_picture(new ImageBuilder({.imageUrl = imageUrl, .fit = BoxFit::Cover, .radius = 0}, this))
    {
        setObjectName(QStringLiteral("testpassOfferPicture"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return width; }
    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const int side = std::min(event->size().width(), event->size().height());
        m_picture->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
    }

private:
    static constexpr int kSide = 360;
    ImageBuilder* m_picture;
};

} // namespace

TestpassPaymentDialog::TestpassPaymentDialog(const TestPassRemoteConfig& testPass, std::function<void()> onSkip,
                                             std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TestpassPaymentDialog"));
    const bool mandatory = isOn(testPass.TEST_PASS_MANDATORY);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kOfferPadding);
    column->setSpacing(kOfferPadding);
    column->addWidget(new TestpassOfferPicture(testPass.TEST_PASS_IMAGE), 1);
    // The picture is the institute's; what the pass costs is said in words.
    const std::optional<double> price =
        testPass.TEST_PASS_PRICE ? tk::parseDouble(QStringView(*testPass.TEST_PASS_PRICE).trimmed()) : std::nullopt;
    if (price) {
        auto* offer =
            new QLabel(QStringLiteral("Add the Test Pass for ") + Strings::rupeeSymbol() + u' ' + tk::dartText(*price));
        offer->setObjectName(QStringLiteral("testpassOfferPrice"));
        offer->setTextFormat(Qt::PlainText);
        offer->setAlignment(Qt::AlignCenter);
        applyTextStyle(offer, {.fontSize = 16, .fontWeight = 600});
        column->addWidget(offer);
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kOfferPadding, 0, kOfferPadding, 0);
    row->setSpacing(kOfferPadding);
    if (!mandatory) {
        row->addWidget(new SecondaryButton(
            {.onPressed = [this, onSkip] { closeThen(false, onSkip); }, .title = QStringLiteral("Skip")}));
    }
    row->addWidget(new PrimaryButton({.onPressed = [this, onAdd] { closeThen(true, onAdd); },
                                      .title = mandatory ? QStringLiteral("Continue") : QStringLiteral("Add"),
                                      .height = kOfferButtonHeight}));
    column->addLayout(row);
}

void TestpassPaymentDialog::closeThen(bool added, const std::function<void()>& next)
{
    // Copied first: the offer goes with its route.
    const std::function<void()> then = next;
    tk::Navigator::of(this).pop(added);
    then();
}
