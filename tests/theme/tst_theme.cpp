#include "theme/cam16.h"
#include "theme/color_math.h"
#include "theme/hct.h"
#include "theme/scheme.h"
#include "theme/tonal_palette.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace tablebee::theme;

namespace {

const QString kReferenceDir = QStringLiteral(TABLEBEE_MATERIAL_COLORS_DIR);

// The seeds compared with the reference library: the app's own, the sRGB primaries and
// secondaries (the extremes of chroma for their hues, so out-of-gamut tones are common), greys
// with no hue to speak of, and a magenta whose tertiary hue wraps past 360°.
const QList<Argb> kReferenceSeeds{0xFF673AB7, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF,
                                  0xFF808080, 0xFF000000, 0xFFFFFFFF, 0xFF009688, 0xFFE91E63, 0xFF4285F4, 0xFF3E2723};

QString seedText(Argb seed)
{
    return u"%1"_s.arg(seed, 8, 16, QLatin1Char('0'));
}

double contrastRatio(Argb a, Argb b)
{
    const double ya = yFromLstar(lstarFromArgb(a));
    const double yb = yFromLstar(lstarFromArgb(b));
    return (std::max(ya, yb) + 5.0) / (std::min(ya, yb) + 5.0);
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cam16KnownValues_data();
    void cam16KnownValues();
    void hctRoundTrip();
    void hctOutOfGamut_data();
    void hctOutOfGamut();
    void hexText();
    void schemeTextContrast_data();
    void schemeTextContrast();
    void schemeMatchesReference_data();
    void schemeMatchesReference();

private:
    // Every seed's schemes from one run of the reference script, by seed text; empty with a
    // reason in m_referenceError when it could not be had.
    const QJsonObject &reference();

    std::optional<QJsonObject> m_reference;
    QString m_referenceError;
};

void TestTheme::cam16KnownValues_data()
{
    QTest::addColumn<Argb>("argb");
    QTest::addColumn<double>("j");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("q");

    // Published CAM16 coordinates of the sRGB primaries and white under the standard conditions.
    QTest::newRow("red") << Argb{0xFFFF0000} << 46.445 << 113.358 << 27.408 << 89.494 << 91.890 << 105.989;
    QTest::newRow("green") << Argb{0xFF00FF00} << 79.332 << 108.410 << 142.140 << 85.588 << 78.605 << 138.520;
    QTest::newRow("blue") << Argb{0xFF0000FF} << 25.466 << 87.231 << 282.788 << 68.867 << 93.675 << 78.481;
    QTest::newRow("white") << Argb{0xFFFFFFFF} << 100.0 << 2.869 << 209.492 << 2.265 << 12.068 << 155.521;
    QTest::newRow("black") << Argb{0xFF000000} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestTheme::cam16KnownValues()
{
    QFETCH(Argb, argb);
    QFETCH(double, j);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(double, m);
    QFETCH(double, s);
    QFETCH(double, q);

    const Cam16 cam = Cam16::fromArgb(argb);
    const auto near = [](double actual, double expected) { return std::abs(actual - expected) < 0.001; };
    QVERIFY2(near(cam.j, j), qPrintable(u"J %1"_s.arg(cam.j, 0, 'f', 4)));
    QVERIFY2(near(cam.chroma, chroma), qPrintable(u"C %1"_s.arg(cam.chroma, 0, 'f', 4)));
    QVERIFY2(near(cam.hue, hue), qPrintable(u"h %1"_s.arg(cam.hue, 0, 'f', 4)));
    QVERIFY2(near(cam.m, m), qPrintable(u"M %1"_s.arg(cam.m, 0, 'f', 4)));
    QVERIFY2(near(cam.s, s), qPrintable(u"s %1"_s.arg(cam.s, 0, 'f', 4)));
    QVERIFY2(near(cam.q, q), qPrintable(u"Q %1"_s.arg(cam.q, 0, 'f', 4)));
}

// Asking for an sRGB colour's own hue, chroma and tone must give that colour back: the solver
// inverts CAM16 exactly inside the gamut. Every channel value in steps of 15, both ends included.
void TestTheme::hctRoundTrip()
{
    QStringList failures;
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const Argb argb = argbFromRgb(r, g, b);
                const Hct hct = Hct::fromArgb(argb);
                const Argb solved = Hct::from(hct.hue(), hct.chroma(), hct.tone()).toArgb();
                if (solved != argb)
                    failures.append(QString::fromStdString(hexFromArgb(argb) + " -> " + hexFromArgb(solved)));
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", "_s)));
}

void TestTheme::hctOutOfGamut_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("tone");

    for (const double hue : {0.0, 27.4, 90.0, 142.1, 209.5, 282.8, 330.0}) {
        for (const double tone : {5.0, 30.0, 50.0, 70.0, 95.0})
            QTest::addRow("h%g t%g", hue, tone) << hue << tone;
    }
}

// A chroma beyond the gamut gives the most chromatic colour of that hue and tone: the tone and
// the hue hold (within what 8-bit channels allow), the chroma is the most there is.
void TestTheme::hctOutOfGamut()
{
    QFETCH(double, hue);
    QFETCH(double, tone);

    const Hct limit = Hct::from(hue, 200.0, tone);
    QVERIFY2(std::abs(limit.tone() - tone) < 0.5, qPrintable(u"tone %1"_s.arg(limit.tone())));
    const double hueError = std::abs(std::remainder(limit.hue() - hue, 360.0));
    // Near black and white a step of one in a channel turns the hue a long way.
    QVERIFY2(hueError < (tone < 10 || tone > 90 ? 10.0 : 2.0), qPrintable(u"hue %1"_s.arg(limit.hue())));
    QVERIFY2(limit.chroma() < 200.0, qPrintable(u"chroma %1"_s.arg(limit.chroma())));
    // Asking for a little less chroma than the limit has gives a colour inside the gamut with
    // that chroma, so the limit cannot have stopped short of the boundary by more than that.
    const Hct inside = Hct::from(hue, limit.chroma() - 3.0, tone);
    QVERIFY2(inside.chroma() < limit.chroma(),
             qPrintable(u"limit chroma %1, a colour inside %2"_s.arg(limit.chroma()).arg(inside.chroma())));
}

void TestTheme::hexText()
{
    QCOMPARE(hexFromArgb(0xFF673AB7), "#673ab7");
    QCOMPARE(hexFromArgb(0x800A0B0C), "#0a0b0c");
    QCOMPARE(hexFromArgb(0xFFFFFFFF), "#ffffff");
}

void TestTheme::schemeTextContrast_data()
{
    QTest::addColumn<Argb>("seed");
    QTest::addColumn<bool>("dark");
    for (const Argb seed : kReferenceSeeds) {
        QTest::addRow("%s light", qPrintable(seedText(seed))) << seed << false;
        QTest::addRow("%s dark", qPrintable(seedText(seed))) << seed << true;
    }
}

// Text colours are legible on what they are drawn on (4.5:1), and accents stand out from the
// surface (3:1), for any seed; holds without the reference library at hand.
void TestTheme::schemeTextContrast()
{
    QFETCH(Argb, seed);
    QFETCH(bool, dark);

    const Scheme s = schemeTonalSpot(seed, dark);
    struct Pair {
        const char *name;
        Argb foreground;
        Argb background;
        double minimum;
    };
    const Pair pairs[] = {
        {"onPrimary", s.onPrimary, s.primary, 4.5},
        {"onPrimaryContainer", s.onPrimaryContainer, s.primaryContainer, 4.5},
        {"onSecondary", s.onSecondary, s.secondary, 4.5},
        {"onSecondaryContainer", s.onSecondaryContainer, s.secondaryContainer, 4.5},
        {"onTertiary", s.onTertiary, s.tertiary, 4.5},
        {"onTertiaryContainer", s.onTertiaryContainer, s.tertiaryContainer, 4.5},
        {"onError", s.onError, s.error, 4.5},
        {"onErrorContainer", s.onErrorContainer, s.errorContainer, 4.5},
        {"onBackground", s.onBackground, s.background, 4.5},
        {"onSurface", s.onSurface, s.surfaceContainerHighest, 4.5},
        {"onSurfaceVariant", s.onSurfaceVariant, s.surfaceVariant, 4.5},
        {"inverseOnSurface", s.inverseOnSurface, s.inverseSurface, 4.5},
        {"inversePrimary", s.inversePrimary, s.inverseSurface, 3.0},
        {"onPrimaryFixed", s.onPrimaryFixed, s.primaryFixedDim, 4.5},
        {"onPrimaryFixedVariant", s.onPrimaryFixedVariant, s.primaryFixed, 3.0},
        {"primary", s.primary, s.surface, 3.0},
        {"secondary", s.secondary, s.surface, 3.0},
        {"tertiary", s.tertiary, s.surface, 3.0},
        {"error", s.error, s.surface, 3.0},
        {"outline", s.outline, s.surface, 3.0},
    };
    for (const Pair &pair : pairs) {
        const double ratio = contrastRatio(pair.foreground, pair.background);
        QVERIFY2(ratio >= pair.minimum, qPrintable(u"%1: %2:1"_s.arg(QLatin1StringView(pair.name)).arg(ratio)));
    }
}

const QJsonObject &TestTheme::reference()
{
    if (m_reference)
        return *m_reference;
    m_reference = QJsonObject{};
    QStringList arguments{u"scheme_roles.js"_s};
    for (const Argb seed : kReferenceSeeds)
        arguments.append(seedText(seed));
    QProcess node;
    node.setWorkingDirectory(kReferenceDir);
    node.start(QStandardPaths::findExecutable(u"node"_s), arguments);
    if (!node.waitForStarted()) {
        m_referenceError = u"node did not start"_s;
        return *m_reference;
    }
    if (!node.waitForFinished(120'000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        m_referenceError = u"the reference script failed: "_s + QString::fromUtf8(node.readAllStandardError());
        return *m_reference;
    }
    for (const QJsonValue &entry : QJsonDocument::fromJson(node.readAllStandardOutput()).array())
        m_reference->insert(entry[u"seed"_s].toString(), entry.toObject());
    return *m_reference;
}

void TestTheme::schemeMatchesReference_data()
{
    schemeTextContrast_data();
}

// Every role of our tonal-spot scheme is exactly the reference library's colour.
void TestTheme::schemeMatchesReference()
{
    QFETCH(Argb, seed);
    QFETCH(bool, dark);

    if (QStandardPaths::findExecutable(u"node"_s).isEmpty())
        QSKIP("node is not installed (scripts/setup.sh installs it)");
    if (!QFileInfo::exists(kReferenceDir + u"/node_modules/@material/material-color-utilities/package.json"_s))
        QSKIP("the reference library is not installed: run npm ci in tests/material-colors (scripts/setup.sh does)");

    const QJsonObject &all = reference();
    QVERIFY2(m_referenceError.isEmpty(), qPrintable(m_referenceError));
    const QJsonObject expected = all[seedText(seed)][dark ? u"dark"_s : u"light"_s].toObject();
    QVERIFY2(!expected.isEmpty(), "the reference script left this seed out");

    const Scheme scheme = schemeTonalSpot(seed, dark);
    QStringList mismatches;
    for (const SchemeRole &role : schemeRoles()) {
        const QString name = QString::fromUtf8(role.name.data(), static_cast<qsizetype>(role.name.size()));
        const Argb ours = scheme.*(role.color);
        // The reference writes opaque colours as "#rrggbb".
        const QString theirs = expected[name].toString();
        bool parsed = false;
        const Argb theirsArgb = 0xFF000000u | theirs.mid(1).toUInt(&parsed, 16);
        if (!parsed || theirs.size() != 7 || ours != theirsArgb)
            mismatches.append(
                u"%1 %2 (reference %3)"_s.arg(name, seedText(ours), theirs.isEmpty() ? u"missing"_s : theirs));
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u", "_s)));
}

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
