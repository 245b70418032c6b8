/*
 * Turns a ClipSpec into an ffmpeg command line and runs it. testSources() supplies the inputs and
 * codecs both makers share, each maker appends its container options and output path, and
 * runFfmpeg() blocks until ffmpeg ends, turning a failure into an exception.
 */
#include "tests/support/media/test_media.h"

#include <QDir>
#include <QProcess>

#include <stdexcept>

namespace ts {
namespace {

// The default spec gives testsrc=duration=10:size=320x240:rate=10. ffmpeg applies options to the
// next file named, so the codec options stand after both inputs and callers must append the output
// path last.
QStringList testSources(const ClipSpec& spec)
{
    const QString duration = QString::number(spec.seconds);
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=duration=%1:size=%2x%3:rate=%4")
                .arg(duration)
                .arg(spec.size.width())
                .arg(spec.size.height())
                .arg(spec.frameRate),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=%1").arg(duration), QStringLiteral("-c:v"),
            QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            // A key frame every second, so exact seeks stay cheap.
            QStringLiteral("-g"), QString::number(spec.frameRate), QStringLiteral("-c:a"), QStringLiteral("aac")};
}

void runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    // ffmpeg writes its messages to stderr; merging the channels lets readAll() put them into the
    // exception text.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // With -y an existing output file is overwritten instead of ffmpeg asking first.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")} + arguments);
    if (!ffmpeg.waitForStarted())
        throw std::runtime_error("ffmpeg could not be started");
    // The exit code means something only after a normal exit, so a crash is tested for before it.
    if (!ffmpeg.waitForFinished(120'000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAll().toStdString());
}

} // namespace

QString makeVideoFile(const QString& folder, const ClipSpec& spec, const QString& fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    runFfmpeg(testSources(spec) + QStringList{QStringLiteral("-shortest"), path});
    return path;
}

QString makeHlsStream(const QString& folder, const ClipSpec& spec)
{
    const QString playlist = QDir(folder).filePath(QStringLiteral("index.m3u8"));
    // A segment can start only at a key frame; the one per second from testSources() allows cuts
    // every 2 seconds, so a 10-second clip gives about five segments, from segment000.ts on.
    runFfmpeg(testSources(spec) + QStringList{QStringLiteral("-shortest"), QStringLiteral("-f"), QStringLiteral("hls"),
                                              QStringLiteral("-hls_time"), QStringLiteral("2"),
                                              QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                                              QStringLiteral("-hls_segment_filename"),
                                              QDir(folder).filePath(QStringLiteral("segment%03d.ts")), playlist});
    return playlist;
}

} // namespace ts
