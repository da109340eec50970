#pragma once

#include "branding_settings_notifier.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace tablebee {

/// The state behind the branding screen: the logo, the two brand colours and the receipt's
/// header and footer as edited, whether they differ from what is stored, and saving them
/// through the branding state holder (which tells the other devices).
///
/// Opening: the holder's record, when it has one, fills the form at once; a holder that is
/// still loading is waited for `kSettleMs`, after which the form opens with the localized
/// default texts. While the screen is shown every record the holder delivers (a save here, a
/// change from another device, a sync) replaces the form, unless it holds unsaved edits.
///
/// When the stored settings cannot be read and none were read before, `loadFailed` says so and
/// saving is off: the form holds defaults, not what is stored, and must not be written over
/// it. A later successful read (`reload`, or the holder reading again) lifts it.
///
/// A picked logo is read, checked (an image, at most 5 MB) and scaled to fit 512 × 512 on the
/// thread pool; a refused file changes nothing and is reported by `logoRefused`.
///
/// Threads: the UI thread. The holder outlives this object.
class BrandingEditor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tablebee::BrandingSettingsNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged REQUIRED)
    /// Waiting for the holder's first answer (at most kSettleMs).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /// The stored settings could not be read; `loadError` says why.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadFailedChanged)

    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY logoChanged)
    /// `image://brandinglogo/<key>`, or "" without a logo.
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY logoChanged)
    /// A picked logo is being prepared.
    Q_PROPERTY(bool logoBusy READ logoBusy NOTIFY logoChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY formChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor NOTIFY formChanged)
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY formChanged)
    Q_PROPERTY(QString footer READ footer WRITE setFooter NOTIFY formChanged)

    /// Edited since opening or since the last successful save.
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    /// The colours offered by the colour picker, in order.
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)

public:
    static constexpr int kSettleMs = 500;
    /// The logo's preview box, twice the largest size it is shown at.
    static constexpr int kPreviewSide = 240;

    explicit BrandingEditor(QObject *parent = nullptr);
    ~BrandingEditor() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] BrandingSettingsNotifier *notifier() const { return m_notifier; }
    void setNotifier(BrandingSettingsNotifier *notifier);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loadFailed() const { return !m_loadError.isEmpty(); }
    [[nodiscard]] QString loadError() const { return m_loadError; }
    [[nodiscard]] bool hasLogo() const { return m_logo.has_value(); }
    [[nodiscard]] QString logoSource() const;
    [[nodiscard]] bool logoBusy() const { return m_logoBusy; }
    [[nodiscard]] QColor primaryColor() const { return m_primary; }
    [[nodiscard]] QColor secondaryColor() const { return m_secondary; }
    [[nodiscard]] QString header() const { return m_header; }
    void setHeader(const QString &text);
    [[nodiscard]] QString footer() const { return m_footer; }
    void setFooter(const QString &text);
    [[nodiscard]] bool dirty() const { return m_dirty; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool canSave() const { return m_dirty && !m_saving && !m_loading && !loadFailed(); }
    [[nodiscard]] static QVariantList palette();

    /// The logo's bytes as they would be saved (for tests).
    [[nodiscard]] std::optional<QByteArray> logoBytes() const { return m_logo; }

    /// Takes the logo from a picked file (a local file URL).
    Q_INVOKABLE void chooseLogo(const QUrl &file);
    Q_INVOKABLE void removeLogo();
    /// Sets a colour; marks the form changed even when it is the colour already set.
    Q_INVOKABLE void choosePrimaryColor(const QColor &color);
    Q_INVOKABLE void chooseSecondaryColor(const QColor &color);
    /// Stores the form as the restaurant's branding: saved or saveFailed.
    Q_INVOKABLE void save();
    /// Asks the holder to read the stored settings again.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void notifierChanged();
    void loadingChanged();
    void loadFailedChanged();
    void logoChanged();
    void formChanged();
    void dirtyChanged();
    void savingChanged();
    void canSaveChanged();
    /// Stored; `message` confirms it.
    void saved(const QString &message);
    /// Storing failed; the form keeps its edits.
    void saveFailed(const QString &message);
    /// A picked file was not taken.
    void logoRefused(const QString &message);

private:
    void attach();
    void holderChanged();
    void settle();
    void apply(const BrandingSettings &settings);
    void setLogo(std::optional<QByteArray> bytes);
    void edited();
    void setLoading(bool loading);
    void setLoadError(QString error);
    void setDirty(bool dirty);
    void setSaving(bool saving);
    QCoro::Task<void> storing(BrandingSettings settings);

    QPointer<BrandingSettingsNotifier> m_notifier;
    QMetaObject::Connection m_connection;
    QTimer m_settle;
    bool m_complete = false;
    bool m_loading = true;
    /// The holder has answered with stored data (a record or none) while this form was open.
    bool m_read = false;
    QString m_loadError;

    std::optional<QByteArray> m_logo;
    QString m_logoKey;
    bool m_logoBusy = false;
    int m_logoGeneration = 0;
    QColor m_primary;
    QColor m_secondary;
    QString m_header;
    QString m_footer;

    bool m_dirty = false;
    /// Counts edits, so that one made while a save runs keeps the form marked changed.
    quint64 m_edits = 0;
    bool m_saving = false;
};

} // namespace tablebee
