/*
 * Backs the branding screen: BrandingEditor follows a settings notifier's state, fills the form
 * from the stored record, counts edits and stores the form back through the notifier. After
 * componentComplete, attach connects to the notifier and reads its state; if nothing has arrived,
 * a single-shot timer lets settle open the form with default texts after kSettleMs. Logos are
 * prepared on the thread pool and registered with the shared LogoImages provider under a key, and
 * a generation counter drops results that arrive after a later logo action. A save records the
 * edit count so that edits made during it keep the form dirty.
 */
#include "branding_editor.h"

#include "branding_logging.h"
#include "logo_file.h"
#include "util/clock.h"
#include "util/when_finished.h"

#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcBranding, "tablebee.branding")

namespace tablebee {

namespace {

QColor argb(qint64 value)
{
    // Only the low 32 bits of the stored value are used as the ARGB colour.
    return QColor::fromRgba(QRgb(quint32(value)));
}

qint64 argbValue(const QColor &color)
{
    // Going through quint32 keeps the value non-negative: opaque white becomes 4294967295, not -1.
    return qint64(quint32(color.rgba()));
}

} // namespace

BrandingEditor::BrandingEditor(QObject *parent)
    : QObject(parent),
      m_primary(argb(BrandingSettings::kDefaultPrimaryColor)),
      m_secondary(argb(BrandingSettings::kDefaultSecondaryColor))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &BrandingEditor::settle);
}

BrandingEditor::~BrandingEditor()
{
    // Releases this editor's logo from the shared provider so its image does not outlive the form.
    if (!m_logoKey.isEmpty())
        LogoImages::drop(m_logoKey);
}

void BrandingEditor::componentComplete()
{
    m_complete = true;
    // The logos are this editor's own image provider, known to the engine the first time an
    // editor is made in it.
    if (QQmlEngine *engine = qmlEngine(this); engine && !engine->imageProvider(QLatin1String(LogoImages::kProviderId)))
        engine->addImageProvider(QLatin1String(LogoImages::kProviderId), new LogoImages);
    attach();
}

void BrandingEditor::setNotifier(BrandingSettingsNotifier *notifier)
{
    if (notifier == m_notifier)
        return;
    m_notifier = notifier;
    Q_EMIT notifierChanged();
    attach();
}

void BrandingEditor::attach()
{
    // Disconnecting first means a replaced notifier no longer drives the form; an empty connection
    // is simply ignored.
    disconnect(m_connection);
    // Nothing is read from the notifier before componentComplete, when the image provider is in
    // place.
    if (!m_complete || !m_notifier)
        return;
    m_connection = connect(m_notifier, &Notifier::changed, this, &BrandingEditor::holderChanged);
    // Reads the holder's current state at once, so a record already loaded fills the form without
    // waiting for the timer.
    holderChanged();
    // Still waiting after that read: the timer bounds the wait to kSettleMs.
    if (m_loading)
        m_settle.start();
}

void BrandingEditor::holderChanged()
{
    if (!m_notifier)
        return;
    const auto &state = m_notifier->state();
    if (state.hasError()) {
        // Once the stored settings were read they are known, and a later failed read takes
        // nothing from what the form holds.
        if (!m_read) {
            qCWarning(lcBranding).noquote() << "The branding settings could not be read:" << state.errorText();
            setLoadError(state.errorText());
            // Ends loading so the form opens with defaults, with saving held off by the load
            // error.
            settle();
        }
        return;
    }
    const auto *value = state.valueIf();
    if (!value)
        return; // still loading
    m_read = true;
    setLoadError({});
    // A stored "no record" keeps the form as it is, and pending edits keep any record from
    // replacing them; loading ends either way.
    if (*value && !m_dirty)
        apply(**value);
    setLoading(false);
}

void BrandingEditor::settle()
{
    // Runs only while loading, whether reached by the timer or by a first failed read.
    if (!m_loading)
        return;
    m_settle.stop();
    // Only the texts get defaults here; the colours keep what the constructor set.
    m_header = qtTrId("thankYouForDiningWithUs");
    m_footer = qtTrId("pleaseVisitAgain");
    Q_EMIT formChanged();
    setLoading(false);
}

void BrandingEditor::apply(const BrandingSettings &settings)
{
    ++m_logoGeneration; // a logo still being prepared is not for this record
    m_logoBusy = false;
    setLogo(settings.logoData);
    m_primary = argb(settings.primaryColor);
    m_secondary = argb(settings.secondaryColor);
    m_header = settings.receiptHeader;
    m_footer = settings.receiptFooter;
    Q_EMIT formChanged();
}

void BrandingEditor::setLogo(std::optional<QByteArray> bytes)
{
    // An empty byte array counts as no logo, so hasLogo never reports an empty image.
    if (bytes && bytes->isEmpty())
        bytes.reset();
    // The old key is dropped before a new one is put, so the provider holds at most one image for
    // this editor.
    if (!m_logoKey.isEmpty())
        LogoImages::drop(m_logoKey);
    m_logoKey = bytes ? LogoImages::put(*bytes) : QString();
    m_logo = std::move(bytes);
    Q_EMIT logoChanged();
}

QString BrandingEditor::logoSource() const
{
    if (m_logoKey.isEmpty())
        return {};
    return QStringLiteral("image://%1/%2").arg(QLatin1String(LogoImages::kProviderId), m_logoKey);
}

void BrandingEditor::edited()
{
    // Every edit raises the counter, even one that brings back the stored value, so dirty stays
    // true until a save ends.
    ++m_edits;
    setDirty(true);
}

void BrandingEditor::setHeader(const QString &text)
{
    if (text == m_header)
        return;
    m_header = text;
    Q_EMIT formChanged();
    edited();
}

void BrandingEditor::setFooter(const QString &text)
{
    if (text == m_footer)
        return;
    m_footer = text;
    Q_EMIT formChanged();
    edited();
}

void BrandingEditor::choosePrimaryColor(const QColor &color)
{
    m_primary = color;
    Q_EMIT formChanged();
    edited();
}

void BrandingEditor::chooseSecondaryColor(const QColor &color)
{
    m_secondary = color;
    Q_EMIT formChanged();
    edited();
}

QVariantList BrandingEditor::palette()
{
    // The primary shades of the Material palette: orange, red, blue, green, purple, pink,
    // teal, indigo.
    static const QRgb colours[] = {0xFFFF9800, 0xFFF44336, 0xFF2196F3, 0xFF4CAF50,
                                   0xFF9C27B0, 0xFFE91E63, 0xFF009688, 0xFF3F51B5};
    QVariantList list;
    for (QRgb c : colours)
        list.append(QColor::fromRgba(c));
    return list;
}

void BrandingEditor::chooseLogo(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // This pick's generation; a later pick, a removal or an applied record raises the counter and
    // makes this result stale.
    const int generation = ++m_logoGeneration;
    m_logoBusy = true;
    // Tells QML at once that logoBusy is now true.
    Q_EMIT logoChanged();
    auto preparing = QtConcurrent::run([path] { return LogoFile::prepare(path); });
    whenFinished(this, preparing, [this, generation, path](const QFuture<LogoFile> &done) {
        if (generation != m_logoGeneration)
            return; // another logo was picked, the logo removed or a record applied meanwhile
        m_logoBusy = false;
        if (done.resultCount() == 0) { // the pool was stopped on the way out
            Q_EMIT logoChanged();
            return;
        }
        const LogoFile logo = done.result();
        if (!logo.ok()) {
            qCInfo(lcBranding).noquote() << "Logo refused:" << path << logo.detail;
            Q_EMIT logoChanged();
            QString reason = logo.detail;
            // The two known failures get translated reasons; any other shows the preparer's detail
            // as given.
            if (logo.failure == LogoFile::Failure::notAnImage)
                reason = qtTrId("notAnImage");
            else if (logo.failure == LogoFile::Failure::tooLarge)
                reason = qtTrId("logoFileTooLarge");
            Q_EMIT logoRefused(qtTrId("failedToPickImage").arg(reason));
            return;
        }
        // Only an accepted logo replaces the current one and marks the form edited.
        setLogo(logo.bytes);
        edited();
    });
}

void BrandingEditor::removeLogo()
{
    // Raising the generation discards a pick still being prepared.
    ++m_logoGeneration;
    m_logoBusy = false;
    setLogo(std::nullopt);
    edited();
}

void BrandingEditor::save()
{
    // canSave already covers not dirty, saving, loading and a load error.
    if (!canSave() || !m_notifier)
        return;
    BrandingSettings settings;
    settings.logoData = m_logo;
    settings.primaryColor = argbValue(m_primary);
    settings.secondaryColor = argbValue(m_secondary);
    settings.receiptHeader = m_header;
    settings.receiptFooter = m_footer;
    settings.lastModified = clock::nowMs();
    (void)storing(std::move(settings));
}

QCoro::Task<void> BrandingEditor::storing(BrandingSettings settings)
{
    QPointer<BrandingEditor> alive(this);
    // The edit count at the start, compared once the save has ended; for example 4 at start and
    // one header edit during the save give 5, so dirty stays true.
    const quint64 edits = m_edits;
    setSaving(true);
    auto saving = m_notifier->saveBrandingSettings(std::move(settings));
    const bool ok = co_await saving;
    // The editor may have been destroyed during the await.
    if (!alive)
        co_return;
    setSaving(false);
    if (ok) {
        // An edit made while the save ran is not in what was stored.
        setDirty(edits != m_edits);
        Q_EMIT saved(qtTrId("brandingSettingsSaved"));
    } else {
        // dirty is left as it was, so the edits can be saved again.
        Q_EMIT saveFailed(qtTrId("errorSaving"));
    }
}

void BrandingEditor::reload()
{
    // The answer arrives through holderChanged, which clears loadError once a read succeeds.
    if (m_notifier)
        m_notifier->loadBrandingSettings();
}

void BrandingEditor::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    // Once loading has ended the settle timer has nothing left to do.
    if (!loading)
        m_settle.stop();
    Q_EMIT loadingChanged();
    // canSave depends on loading, so its change is announced together with it.
    Q_EMIT canSaveChanged();
}

void BrandingEditor::setLoadError(QString error)
{
    if (error == m_loadError)
        return;
    m_loadError = std::move(error);
    Q_EMIT loadFailedChanged();
    Q_EMIT canSaveChanged();
}

void BrandingEditor::setDirty(bool dirty)
{
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged();
    Q_EMIT canSaveChanged();
}

void BrandingEditor::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
    Q_EMIT canSaveChanged();
}

} // namespace tablebee
