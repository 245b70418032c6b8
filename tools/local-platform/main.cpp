// lindmar-platform: a demo of the platform Lindmar talks to, on this machine
// only. It answers the app's API from the JSON files in its fixtures folder,
// serves a Realtime Database (REST and event stream) and the Firebase token
// endpoints, takes presigned uploads into a temporary folder and serves demo
// media and generated files with byte ranges. Faults can be asked for, per
// request or per path.

#include "config/build_tree.h"
#include "tools/local-platform/account_routes.h"
#include "tools/local-platform/platform.h"

#include <QGuiApplication>
#include <QHostAddress>

#include <cstdio>

namespace {

[[noreturn]] void usage(const char* problem)
{
    std::fprintf(stderr,
                 "lindmar-platform: %s\n"
                 "usage: lindmar-platform [--port N] [--bind 127.0.0.1|::1|localhost] [--fixtures DIR]\n"
                 "                        [--fault PATH=KIND]... [--slow-reply MS] [--throttle BYTES_PER_S]\n"
                 "                        [--cut-after BYTES]\n"
                 "  KIND: 500, malformed, slow, drop, throttle, cut\n",
                 problem);
    std::exit(2);
}

// The loopback address `text` names; "localhost" is 127.0.0.1.
QHostAddress loopbackAddress(const QString& text)
{
    const QHostAddress address(text == u"localhost" ? QStringLiteral("127.0.0.1") : text);
    if (!address.isLoopback())
        usage("only a loopback address can be bound (127.0.0.1, ::1, localhost)");
    return address;
}

platform_demo::PlatformOptions parseOptions(const QStringList& arguments)
{
    platform_demo::PlatformOptions options;
    options.fixtures = build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures"));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size())
            usage("an option needs a value");
        const QString value = arguments[++i];
        bool ok = true;
        if (option == u"--port") {
            options.port = value.toUShort(&ok);
            if (!ok)
                usage("--port takes a number from 0 to 65535");
        } else if (option == u"--bind") {
            options.address = loopbackAddress(value);
        } else if (option == u"--fixtures") {
            options.fixtures = value;
        } else if (option == u"--fault") {
            const qsizetype equals = value.lastIndexOf(QLatin1Char('='));
            const std::optional<platform_demo::Fault> fault =
                equals > 0 ? platform_demo::faultNamed(QStringView(value).mid(equals + 1)) : std::nullopt;
            if (!fault)
                usage("--fault takes PATH=500|malformed|slow|drop|throttle|cut");
            options.faults.insert(value.left(equals), *fault);
        } else if (option == u"--slow-reply") {
            const uint milliseconds = value.toUInt(&ok);
            if (!ok)
                usage("--slow-reply takes milliseconds");
            options.slowReply = std::chrono::milliseconds(milliseconds);
        } else if (option == u"--throttle") {
            options.bodyFaults.throttleRate = value.toLongLong(&ok);
            if (!ok || options.bodyFaults.throttleRate <= 0)
                usage("--throttle takes bytes per second");
        } else if (option == u"--cut-after") {
            options.bodyFaults.cutAfter = value.toLongLong(&ok);
            if (!ok || options.bodyFaults.cutAfter < 0)
                usage("--cut-after takes a number of bytes");
        } else {
            usage("unknown option");
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // QPdfWriter needs a GUI application; this program shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    platform_demo::PlatformOptions options = parseOptions(QCoreApplication::arguments());
    try {
        const platform_demo::Platform platform(std::move(options));
        const QString origin = platform.origin();
        // Before the line that says the platform is ready.
        std::printf("lindmar-platform network time on %s (SNTP)\n", qUtf8Printable(platform.sntpServer()));
        std::printf("lindmar-platform listening on %s/ (API %s/api/, database %s/db/)\n", qUtf8Printable(origin),
                    qUtf8Printable(origin), qUtf8Printable(origin));
        std::fflush(stdout);
        std::fprintf(stderr, "lindmar-platform: every sign-in and sign-up code is %s\n",
                     platform_demo::AccountRoutes::kDemoCode);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lindmar-platform: %s\n", error.what());
        return 1;
    }
}
