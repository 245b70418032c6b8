/*
 * Runs whole bucket uploads against the fake server, which plays both the API that hands out a
 * presigned URL and the storage that receives the file. An upload first POSTs the object key it
 * wants, then PUTs the file's bytes to the address in the reply and ends with the final URL from
 * that same reply. The fixture registers successful answers for both steps, and a test replaces
 * them to make a step fail. Results and errors are folded into one text, so both are compared
 * alike.
 */
#include "tests/app/api/endpoints/commerce/commerce_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"

#include "app/api/transport_error.h"
#include "app/helpers/bucket_file_upload_helper.h"
#include "app/models/uploads/presigned_url_data.h"

#include <QFile>

namespace {

using samples::json;
using ts::FakeReply;

// The presigned-URL path begins with "/", so it follows the root's own "/".
const QString kPresignRoute = QStringLiteral("/api//post/generateTencentPresignedUrl");
// A successful upload gives back the URL named in the presign reply, so this one value is expected
// even for PDF or audio files.
const QString kFinalUrl = QStringLiteral("https://cdn.example.com/doubts/1700000000123.PNG");

class PresignedUploadTest : public CommerceTest {
protected:
    void SetUp() override
    {
        // The base is set up before its server is given routes. The PUT route leaves out the
        // query: the presigned URL ends in "?sig=abc", yet the request is matched by its path.
        CommerceTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        server.on("POST", kPresignRoute,
                  presignedReply(server.url(QStringLiteral("bucket/object?sig=abc")).toString()));
        server.on("PUT", QStringLiteral("/bucket/object"), FakeReply::empty(200));
    }

    static FakeReply presignedReply(const QString& presignedUrl, const QString& actualUrl = kFinalUrl)
    {
        tk::Json reply = json(R"({"status":200,"msg":"ok"})");
        reply["data"] = PresignedUrlData{.presignedUrl = presignedUrl, .actualUrl = actualUrl}.toJson();
        return FakeReply::json(reply);
    }

    // A file of `name` in a fresh folder, holding a few bytes.
    [[nodiscard]] QString file(const QString& name) const
    {
        const QString path = m_files.filePath(name);
        QFile out(path);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The destructor
        // of `out` flushes and closes it on return, so the upload finds all ten bytes on disk.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\x89PNG bytes");
        return path;
    }

    // The upload's final URL, or the text of the error it ends with.
    QString upload(const QString& path, Mime mime = Mime::image, const QString& prefix = {})
    {
        // A TransportError is reduced to its name, so rows cannot compare its text. An exception
        // of another type is not caught here and fails the test.
        try {
            return ts::runTask(BucketFileUploadHelper::uploadFile(
                [this](const QString& text) { messages.append(text); }, path, mime, prefix));
        } catch (const GeneralException& error) {
            return error.toString();
        } catch (const CustomNetworkException& error) {
            return error.toString();
        } catch (const TransportError& error) {
            return QStringLiteral("TransportError");
        }
    }

    [[nodiscard]] QString objectKey() const
    {
        // Requests pile up over a test, so the last one belongs to the latest upload. last() needs
        // at least one to have been made.
        return server.requestsTo(kPresignRoute).last().json()["filePath"].get<QString>();
    }

    QStringList messages;

private:
    QTemporaryDir m_files;
};

} // namespace

TEST_F(PresignedUploadTest, TheFileGoesToItsPresignedUrlWithoutTheApisHeaders)
{
    // Signing in gives the API's headers values to send; without it, their absence from the PUT
    // would show little.
    signIn(QStringLiteral("token-1"), QStringLiteral("41"));

    EXPECT_EQ(upload(file(QStringLiteral("photo.PNG")), Mime::image, QStringLiteral("doubts/")), kFinalUrl);

    EXPECT_EQ(objectKey(), QStringLiteral("doubts/1700000000123.PNG"));
    const QList<ts::RecordedRequest> puts = server.requestsTo(u"/bucket/object");
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.front().method, QByteArray("PUT"));
    EXPECT_EQ(puts.front().header("Content-Type"), QByteArray("image/*"));
    EXPECT_EQ(puts.front().body, QByteArray("\x89PNG bytes"));
    for (const char* header : {"Authorization", "User-ID", "Auth-Key", "Client-Service", "ios_token"}) {
        EXPECT_TRUE(puts.front().header(header).isNull()) << header;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PresignedUploadTest, TheObjectKeysExtensionIsAShortPlainOneOrTheKindsOwn)
{
    // The text after the last dot is kept, case included, when it is short and plain:
    // "notes.tar.gz" gives "gz" even for a PDF. Eight characters still pass and nine do not, so
    // "abcdefghi" becomes "json". A missing or empty extension, a "%" or a non-ASCII letter also
    // falls back to the kind's own.
    const struct {
        const char* name;
        Mime mime;
        const char* key;
    } cases[] = {
        {"sheet.Pdf", Mime::pdf, "1700000000123.Pdf"},
        {"notes.tar.gz", Mime::pdf, "1700000000123.gz"},
        {"answers.abcdefgh", Mime::json, "1700000000123.abcdefgh"},
        {"answers.abcdefghi", Mime::json, "1700000000123.json"},
        {"voice", Mime::audio, "1700000000123.m4a"},
        {"voice.", Mime::audio, "1700000000123.m4a"},
        {"photo.j%3Fg", Mime::image, "1700000000123.jpg"},
        {"photo.jpé", Mime::image, "1700000000123.jpg"},
    };
    for (const auto& [name, mime, key] : cases) {
        EXPECT_EQ(upload(file(QString::fromUtf8(name)), mime), kFinalUrl) << name;
        EXPECT_EQ(objectKey(), QString::fromUtf8(key)) << name;
    }
}

TEST_F(PresignedUploadTest, EveryFailureIsShownAndThrownOn)
{
    const QString photo = file(QStringLiteral("photo.png"));
    const QString bucket = server.url(QStringLiteral("bucket/object")).toString();
    // An empty `expected` marks the row whose error is compared by its opening words alone. A
    // blank final URL counts as missing, and a 201 from the presign step is refused although it is
    // a 2xx.
    const struct {
        const char* what;
        FakeReply presign;
        FakeReply storage;
        QString path;
        QString expected;
    } cases[] = {
        {"storage refuses", presignedReply(bucket), FakeReply::empty(403), photo,
         "Exception: Upload failed with status code: 403"},
        {"storage redirects", presignedReply(bucket), FakeReply::empty(302).withHeader("Location", "/elsewhere"), photo,
         "Exception: Upload failed with status code: 302"},
        {"no final URL", presignedReply(bucket, QStringLiteral(" ")), FakeReply::empty(200), photo,
         "Exception: No File Url Found"},
        {"no presigned URL", FakeReply::json(json(R"({"status":200,"data":{"actualUrl":"x"}})")), FakeReply::empty(200),
         photo, "Exception: No Presigned Url Found"},
        {"no data", FakeReply::json(json(R"({"status":200,"msg":"later"})")), FakeReply::empty(200), photo,
         "Exception: No Presigned Url Found"},
        {"presigning fails", FakeReply::json(json(R"({"status":500})"), 201), FakeReply::empty(200), photo, " Created"},
        {"plain http elsewhere", presignedReply(QStringLiteral("http://storage.example.com/object")),
         FakeReply::empty(200), photo, "TransportError"},
        {"file missing", presignedReply(bucket), FakeReply::empty(200), photo + QStringLiteral(".gone"), {}},
    };
    for (const auto& [what, presign, storage, path, expected] : cases) {
        SCOPED_TRACE(what);
        // Left in place, the previous row's message would break the exact one-entry comparison
        // below.
        messages.clear();
        server.on("POST", kPresignRoute, presign);
        server.on("PUT", QStringLiteral("/bucket/object"), storage);
        const QString outcome = upload(path);
        if (expected.isEmpty()) {
            EXPECT_TRUE(outcome.startsWith(QStringLiteral("Exception: Cannot open file"))) << outcome.toStdString();
        } else {
            EXPECT_EQ(outcome, expected);
        }
        EXPECT_EQ(messages, QStringList({QStringLiteral("Encountered unexpected error. ")}));
    }
    // The 302 row must not only end in an error: its Location must never have been requested.
    EXPECT_TRUE(server.requestsTo(u"/elsewhere").isEmpty());
}
