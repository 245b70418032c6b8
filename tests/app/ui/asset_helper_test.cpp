#include "app/helpers/asset_helper.h"
#include "config/build_tree.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/picture_stand_in_icons.h"
#include "tests/app/ui/flavor_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using AssetHelperTest = FlavorTest;

// Sets the flavor's alias for one scope.
class AliasScope {
public:
    // The exchange stores the old alias and sets the new one in a single step, and nullopt stands
    // for a flavor without an alias.
    explicit AliasScope(std::optional<QString> alias)
        : m_saved(std::exchange(FlavorConfig::instance().alias, std::move(alias)))
    {}
    ~AliasScope() { FlavorConfig::instance().alias = m_saved; }
    // A copy would write the saved alias back a second time, perhaps over one set since.
    Q_DISABLE_COPY_MOVE(AliasScope)

private:
    std::optional<QString> m_saved;
};

TEST_F(AssetHelperTest, PicturesLieInTheFlavorOrTheCommonFolder)
{
    const std::pair<const AssetImage&, const char*> cases[] = {
        {AssetHelper::appLogo(), "assets/images/flavors/lindmar/app_logo.png"},
        {AssetHelper::splashLogo(), "assets/images/flavors/lindmar/splash_logo.png"},
        {AssetHelper::blogIcon(), "assets/images/flavors/lindmar/blog.png"},
        {AssetHelper::tileIcon(), "assets/images/flavors/lindmar/tile.png"},
        {AssetHelper::eBooks(), "assets/images/flavors/lindmar/eBooks.png"},
        {AssetHelper::drawerPurchases(), "assets/images/drawer_my_purchases.png"},
        {AssetHelper::jobAlertAdmitCard(), "assets/images/flavors/lindmar/job_alert_admit_card.png"},
        {AssetHelper::newGif(), "assets/images/new.gif"},
    };
    for (const auto& [image, path] : cases)
        EXPECT_EQ(image.assetName, QString::fromUtf8(path));
    // The resource path is the asset name behind ":/".
    EXPECT_EQ(AssetHelper::done().resourcePath(), QStringLiteral(":/assets/images/done.png"));
}

TEST_F(AssetHelperTest, TheFlavorFolderIsNamedByTheAliasOfTheFirstRead)
{
    // The logo is fetched before the alias changes, which fixes its path. flavorImage() reads the
    // alias at each call and follows it, while appLogo() keeps returning the same object with the
    // lindmar path.
    const AssetImage& logo = AssetHelper::appLogo();
    for (const QString& alias : {QStringLiteral("lindmar"), QStringLiteral("orlenby")}) {
        AliasScope scope(alias);
        EXPECT_EQ(AssetHelper::flavorImage(QStringLiteral("app_logo.png")).assetName,
                  QStringLiteral("assets/images/flavors/") + alias + QStringLiteral("/app_logo.png"));
        EXPECT_EQ(&AssetHelper::appLogo(), &logo);
        EXPECT_EQ(AssetHelper::appLogo().assetName, QStringLiteral("assets/images/flavors/lindmar/app_logo.png"));
        EXPECT_EQ(AssetHelper::commonImage(QStringLiteral("done.png")).assetName,
                  QStringLiteral("assets/images/done.png"));
    }
    // Without an alias there is no folder to name, so the call must throw and not build a path
    // with a gap in it.
    AliasScope none(std::nullopt);
    EXPECT_THROW((void)AssetHelper::flavorImage(QStringLiteral("app_logo.png")), std::logic_error);
}

TEST_F(AssetHelperTest, EveryCataloguePictureLoadsFromTheResourcesOrHasAnIcon)
{
    using Getter = const AssetImage& (*)();
// Turns each catalogue entry into its name, for the failure message, and the address of its
// getter. The file name is not needed, as the getter's image carries it.
#define CATALOGUE_ENTRY(getter, fileName) {#getter, &AssetHelper::getter},
    const std::vector<std::pair<const char*, Getter>> catalogue = {ASSET_HELPER_FLAVOR_IMAGES(CATALOGUE_ENTRY)
                                                                       ASSET_HELPER_COMMON_IMAGES(CATALOGUE_ENTRY)};
#undef CATALOGUE_ENTRY
    // All but the two app-bar icons: 73 flavor and 79 common pictures.
    EXPECT_EQ(catalogue.size(), 152U);
    // A picture the build lacks has an icon drawn in its place.
    for (const auto& [name, getter] : catalogue) {
        QImageReader reader(getter().resourcePath());
        const bool loads = !reader.read().isNull();
        EXPECT_TRUE(loads || pictureStandInIcon(getter().assetName.section(u'/', -1)))
            << name << ": " << reader.errorString().toStdString();
    }
    // The read above proves just the first frame, so the animation is checked by its frame count.
    QImageReader gif(AssetHelper::newGif().resourcePath());
    EXPECT_GT(gif.imageCount(), 1);
}

// Every picture named by a text in the app's sources, with the file that
// names it: an asset path, or a bare file name that the catalogue's folders
// resolve. Parts of web addresses (a leading "/", a scheme) are not assets.
std::vector<std::pair<QString, QString>> picturesNamedInTheSources()
{
    // Matches a whole quoted text without spaces that ends in a picture extension in either case.
    // "done.png" is captured without its quotes, while a sentence that mentions a picture is
    // passed over.
    static const QRegularExpression pictureText(QStringLiteral("\"([^\"\\s]*\\.(?:png|svg|gif|jpe?g|webp))\""),
                                                QRegularExpression::CaseInsensitiveOption);
    const QDir root(build_tree::sourcePath());
    std::vector<std::pair<QString, QString>> named;
    // The tests are not searched, so the made-up names in them cannot fail the check.
    for (const char* folder : {"app", "toolkit", "platform", "host"}) {
        QDirIterator files(root.filePath(QString::fromUtf8(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : pictureText.globalMatch(text)) {
                const QString picture = match.captured(1);
                // A path of its own or a file name template names no picture the app ships.
                if (picture.startsWith(u'/') || picture.contains(QStringLiteral("://")) || picture.contains(u'%'))
                    continue;
                // A picture named in several places is listed once for each, so that a failure can
                // point to every source.
                named.emplace_back(picture, root.relativeFilePath(file.fileName()));
            }
        }
    }
    return named;
}

TEST_F(AssetHelperTest, EveryPictureTheCodeNamesIsAmongTheResourcesOrHasAnIcon)
{
    const QString flavorFolder = QStringLiteral(":/assets/images/flavors/") + *FlavorConfig::instance().alias + u'/';
    // The size check that follows keeps a scan that found few or no files from passing with
    // nothing to look up.
    const auto named = picturesNamedInTheSources();
    // The catalogue alone names more than a hundred.
    EXPECT_GT(named.size(), 150U);
    QStringList missing;
    for (const auto& [picture, source] : named) {
        // Three forms are told apart: ":/..." is looked up as it stands, a path such as
        // assets/images/done.png gets ":/" in front, and a bare done.png is tried in the common
        // folder and then in the flavor's.
        const bool found = picture.startsWith(QStringLiteral(":/")) ? QFile::exists(picture)
                           : picture.contains(u'/')                 ? QFile::exists(QStringLiteral(":/") + picture)
                                                    : QFile::exists(QStringLiteral(":/assets/images/") + picture) ||
                                                          QFile::exists(flavorFolder + picture);
        // Misses are collected with their source file and reported together, so one run shows them
        // all.
        if (!found && !pictureStandInIcon(picture.section(u'/', -1)))
            missing << picture + QStringLiteral(" (") + source + u')';
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(AssetHelperTest, TheAppBarIconsAreTheirPicturesInTheAppBarIconColour)
{
    // The icons take the colour at their first use, which is here.
    constexpr tk::Color kRed{0xFFFF0000};
    const auto saved = std::exchange(FlavorConfig::instance().homeAppBarIconColor, kRed);
    // Neither icon may have been asked for earlier in the process, or it would already carry
    // another colour.
    for (const QIcon* icon : {&AssetHelper::searchIcon(), &AssetHelper::notificationIcon()}) {
        const QImage image = icon->pixmap(48).toImage();
        ASSERT_FALSE(image.isNull());
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only fully opaque pixels are compared, because the colour of half-transparent
                // edge pixels can be off by rounding.
                if (pixel.alpha() == 255) {
                    ++opaque;
                    EXPECT_EQ(pixel.rgb(), QColor(Qt::red).rgb());
                }
            }
        }
        // Without this an entirely transparent picture would pass, as no pixel would have been
        // compared.
        EXPECT_GT(opaque, 0);
    }
    FlavorConfig::instance().homeAppBarIconColor = saved;
}

} // namespace
