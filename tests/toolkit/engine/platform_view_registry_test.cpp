/*
 * Checks how PlatformViewRegistry turns a view type and encoded arguments into a widget. The
 * registered RecordingViewFactory logs each request in a vector owned by the test, so a test can
 * compare what the caller got with what the factory was asked. Arguments are encoded on the way
 * in, decoded with the factory's own codec, and handed over with a new identifier. A failure comes
 * back as an empty optional, not as an exception.
 */
#include "toolkit/engine/platform_view_registry.h"

#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/engine/engine_printers.h"
#include "tests/toolkit/engine/recording_view_factory.h"
#include "toolkit/engine/standard_message_codec.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using tk::CreatedView;
using tk::EncodableMap;
using tk::EncodableValue;
using ts::RecordingViewFactory;

const QString kViewType = QStringLiteral("VelvoView");

EncodableValue creationMap()
{
    return EncodableMap{{"videoUrl", "https://example.com/lesson.m3u8"},
                        {"isDownloaded", "1"},
                        {"title", "Lesson 1"},
                        {"watermark", "user@example.com"},
                        {"referer", "https://example.com/"},
                        {"delay", "2.5"}};
}

class PlatformViewRegistryTest : public testing::Test {
protected:
    // The registry takes ownership of the factory, which writes to m_creations by reference. That
    // is how a test sees requests after giving the factory away.
    void registerFactory(const tk::MessageCodec* codec,
                         RecordingViewFactory::Behaviour behaviour = RecordingViewFactory::Behaviour::Create)
    {
        m_registry.registerViewFactory(kViewType,
                                       std::make_unique<RecordingViewFactory>(m_creations, codec, behaviour));
    }

    // Passes the standard codec for the arguments whichever codec the factory was registered with.
    std::optional<CreatedView> create(const EncodableValue& arguments)
    {
        return m_registry.createView(kViewType, arguments, tk::StandardMessageCodec::instance(), &m_parent);
    }

    tk::PlatformViewRegistry m_registry;
    std::vector<ts::ViewCreation> m_creations;
    // Parent of the created widgets. As the last member it is destroyed first and deletes them,
    // which clears the QPointers in m_creations.
    QWidget m_parent;
};

TEST_F(PlatformViewRegistryTest, TheFactoryGetsTheCreationMapDecodedByItsCodec)
{
    registerFactory(&tk::StandardMessageCodec::instance());

    const std::optional<CreatedView> view = create(creationMap());

    ASSERT_TRUE(view.has_value());
    // Must stop the test on a mismatch, since the lines below index the first record.
    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(view->widget, m_creations[0].widget);
    EXPECT_EQ(view->widget->parentWidget(), &m_parent);
    EXPECT_EQ(view->id, m_creations[0].viewId);
    // Map equality includes entry order, so the order must survive encoding and decoding too.
    EXPECT_EQ(m_creations[0].arguments, creationMap());
}

TEST_F(PlatformViewRegistryTest, AFactoryWithoutACodecGetsNull)
{
    registerFactory(nullptr);

    // These bytes are no valid message, so getting a view shows that they are not decoded when the
    // factory has no codec.
    EXPECT_TRUE(m_registry.createView(kViewType, QByteArray("not an encoded value"), &m_parent).has_value());

    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_TRUE(m_creations[0].arguments.isNull());
}

TEST_F(PlatformViewRegistryTest, EachViewGetsANewIdentifier)
{
    registerFactory(&tk::StandardMessageCodec::instance());

    std::vector<qint64> ids;
    for (int i = 0; i < 3; ++i) {
        const std::optional<CreatedView> view = create(EncodableValue());
        ASSERT_TRUE(view.has_value());
        ids.push_back(view->id);
    }

    // Guards the indexing below, where each identifier the caller got must be the one the factory
    // was given.
    ASSERT_EQ(m_creations.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], m_creations[i].viewId);
    // Identifiers must rise strictly, so none is used twice.
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);
}

TEST_F(PlatformViewRegistryTest, ALaterFactoryReplacesTheEarlierOne)
{
    // A separate log for the first factory, so that a request reaching it would show.
    std::vector<ts::ViewCreation> earlier;
    m_registry.registerViewFactory(kViewType, std::make_unique<RecordingViewFactory>(earlier, nullptr));
    registerFactory(nullptr);

    EXPECT_TRUE(create(EncodableValue()).has_value());

    EXPECT_TRUE(earlier.empty());
    EXPECT_EQ(m_creations.size(), 1u);
}

TEST_F(PlatformViewRegistryTest, UnknownTypesBadArgumentsAndFailingFactoriesGiveNoView)
{
    const ts::UncaughtErrors errors;
    EXPECT_FALSE(m_registry.hasFactory(kViewType));
    EXPECT_FALSE(create(creationMap()).has_value());

    registerFactory(&tk::StandardMessageCodec::instance());
    EXPECT_TRUE(m_registry.hasFactory(kViewType));
    // A string tag followed by a 32-bit size of 4294967295 and no text. Decoding fails first, so
    // the factory is not called and the log stays empty.
    EXPECT_FALSE(m_registry.createView(kViewType, QByteArray::fromHex("06ffffffffff"), &m_parent).has_value());
    EXPECT_TRUE(m_creations.empty());

    // Replaces the working factory. This one logs the request before it throws, so one record is
    // expected although no view results.
    registerFactory(&tk::StandardMessageCodec::instance(), RecordingViewFactory::Behaviour::Throw);
    EXPECT_FALSE(create(creationMap()).has_value());
    EXPECT_EQ(m_creations.size(), 1u);
    // The unknown type, the bad arguments and the throwing factory together report one error.
    EXPECT_EQ(errors.count(), 1);
}

} // namespace
