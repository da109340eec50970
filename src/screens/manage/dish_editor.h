#pragma once

#include "manage_station.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace tablebee {

/// The state behind the dish editor: the form's texts and switches, the photo, their checks,
/// and saving or deleting through the dish state holder (which tells the other devices).
///
/// A new dish (`dishId` -1) starts empty; an existing one starts from the dish as listed, with
/// its photo read from the database. Checks run on save and then again on every change:
/// the name must not be blank nor taken by another dish of the same category (other devices
/// know dishes by name and category), the price and the unit are required, the price and the
/// promotion price must read as amounts (not negative, finite, at most rules::kMaxPrice; "12,5"
/// reads as 12.5), the texts must keep within the record rules' lengths, and a category must be
/// chosen among the categories (the dish's own category stays offered when it was deleted).
///
/// A picked photo is read, scaled to fit 1024 × 1024 and encoded as JPEG on the thread pool;
/// a file that is not an image is refused with a message and changes nothing.
///
/// Threads: the UI thread. `station` outlives this object.
class DishEditor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tablebee::ManageStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    /// The row id of the dish edited; -1 for a new dish.
    Q_PROPERTY(int dishId READ dishId WRITE setDishId NOTIFY dishIdChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY dishIdChanged)
    /// Editing a dish that is not (or no longer) listed: it was deleted, or never was.
    Q_PROPERTY(bool missing READ missing NOTIFY loadedChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY formChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY formChanged)
    /// The chosen category as stored; "" for none.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY formChanged)
    Q_PROPERTY(QString promoInfo READ promoInfo WRITE setPromoInfo NOTIFY formChanged)
    Q_PROPERTY(QString promoPeriod READ promoPeriod WRITE setPromoPeriod NOTIFY formChanged)
    Q_PROPERTY(QString promoPriceText READ promoPriceText WRITE setPromoPriceText NOTIFY formChanged)
    Q_PROPERTY(bool isHot READ isHot WRITE setIsHot NOTIFY formChanged)
    Q_PROPERTY(bool noStock READ noStock WRITE setNoStock NOTIFY formChanged)

    /// The categories to choose from: {name, title} with the stored name and the shown one; the
    /// dish's own category, when deleted, last with "(deleted)".
    Q_PROPERTY(QVariantList categoryChoices READ categoryChoices NOTIFY categoriesChanged)
    /// "loading", "error", "empty" or "ready": the category list's state.
    Q_PROPERTY(QString categoriesPhase READ categoriesPhase NOTIFY categoriesChanged)
    /// Where the chosen category is among categoryChoices, -1 for none; and its shown name.
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY categoriesChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY categoriesChanged)
    /// The chosen category is no longer a category.
    Q_PROPERTY(bool categoryDeleted READ categoryDeleted NOTIFY categoriesChanged)

    /// Where the photo shows: the stored one through the dish photo provider, a picked one
    /// through the preview provider; "" without a photo.
    Q_PROPERTY(QString photoSource READ photoSource NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    /// A picked photo is being prepared.
    Q_PROPERTY(bool photoBusy READ photoBusy NOTIFY photoChanged)

    // The messages under the fields; "" where the field is fine or no save was tried yet.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString priceError READ priceError NOTIFY errorsChanged)
    Q_PROPERTY(QString unitError READ unitError NOTIFY errorsChanged)
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY errorsChanged)
    Q_PROPERTY(QString promoPriceError READ promoPriceError NOTIFY errorsChanged)
    Q_PROPERTY(QString promoInfoError READ promoInfoError NOTIFY errorsChanged)
    Q_PROPERTY(QString promoPeriodError READ promoPeriodError NOTIFY errorsChanged)

    /// A save or delete runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    /// The preview's box: the editor shows the photo at 200 × 200, twice that for dense screens.
    static constexpr int kPreviewSide = 400;

    explicit DishEditor(QObject *parent = nullptr);
    ~DishEditor() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] ManageStation *station() const { return m_station; }
    void setStation(ManageStation *station);
    [[nodiscard]] int dishId() const { return m_dishId; }
    void setDishId(int id);
    [[nodiscard]] bool editing() const { return m_dishId >= 0; }
    [[nodiscard]] bool missing() const { return editing() && !m_listed && m_listLoaded; }
    [[nodiscard]] bool loaded() const { return !editing() || m_loaded; }

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &text) { setText(m_name, text); }
    [[nodiscard]] QString priceText() const { return m_priceText; }
    void setPriceText(const QString &text) { setText(m_priceText, text); }
    [[nodiscard]] QString unit() const { return m_unit; }
    void setUnit(const QString &text) { setText(m_unit, text); }
    [[nodiscard]] QString category() const { return m_category; }
    void setCategory(const QString &category);
    [[nodiscard]] QString promoInfo() const { return m_promoInfo; }
    void setPromoInfo(const QString &text) { setText(m_promoInfo, text); }
    [[nodiscard]] QString promoPeriod() const { return m_promoPeriod; }
    void setPromoPeriod(const QString &text) { setText(m_promoPeriod, text); }
    [[nodiscard]] QString promoPriceText() const { return m_promoPriceText; }
    void setPromoPriceText(const QString &text) { setText(m_promoPriceText, text); }
    [[nodiscard]] bool isHot() const { return m_isHot; }
    void setIsHot(bool on);
    [[nodiscard]] bool noStock() const { return m_noStock; }
    void setNoStock(bool on);

    [[nodiscard]] QVariantList categoryChoices() const;
    [[nodiscard]] QString categoriesPhase() const;
    [[nodiscard]] bool categoryDeleted() const;
    [[nodiscard]] int categoryIndex() const;
    [[nodiscard]] QString categoryTitle() const;

    [[nodiscard]] QString photoSource() const { return m_photoSource; }
    [[nodiscard]] bool hasPhoto() const { return m_photo.has_value(); }
    [[nodiscard]] bool photoBusy() const { return m_photoBusy; }

    [[nodiscard]] QString nameError() const { return m_errors.name; }
    [[nodiscard]] QString priceError() const { return m_errors.price; }
    [[nodiscard]] QString unitError() const { return m_errors.unit; }
    [[nodiscard]] QString categoryError() const { return m_errors.category; }
    [[nodiscard]] QString promoPriceError() const { return m_errors.promoPrice; }
    [[nodiscard]] QString promoInfoError() const { return m_errors.promoInfo; }
    [[nodiscard]] QString promoPeriodError() const { return m_errors.promoPeriod; }
    [[nodiscard]] bool busy() const { return m_busy; }

    /// Takes the photo from a picked file (a local file URL).
    Q_INVOKABLE void choosePhoto(const QUrl &file);
    Q_INVOKABLE void removePhoto();
    /// Checks the form and stores the dish: saved, invalid or failed.
    Q_INVOKABLE void save();
    /// Deletes the dish edited (asked first by the screen): deleted or failed.
    Q_INVOKABLE void remove();

    /// How an amount field reads: a finite amount of at least 0 with "." or "," as the
    /// decimal sign, or the catalogue id of what is wrong ("required", "invalid",
    /// "mustNotBeNegative").
    struct Amount {
        std::optional<double> value;
        const char *problem = nullptr;
    };
    [[nodiscard]] static Amount readAmount(const QString &text);
    /// An amount as the form first shows it: the shortest decimal that reads back, with at
    /// least one decimal place (12 shows as "12.0").
    [[nodiscard]] static QString amountText(double amount);

Q_SIGNALS:
    void stationChanged();
    void dishIdChanged();
    void loadedChanged();
    void formChanged();
    void categoriesChanged();
    void photoChanged();
    void errorsChanged();
    void busyChanged();
    /// Stored; `message` confirms it ("Dish added" / "Dish updated!").
    void saved(const QString &message);
    /// Deleted; `message` confirms it.
    void deleted(const QString &message);
    /// A field is wrong (its message shows under it); `message` is a short summary for a
    /// transient message, or "".
    void invalid(const QString &message);
    /// Storing or deleting failed; the form keeps what was entered.
    void failed(const QString &message);
    /// A picked file was not taken.
    void photoRefused(const QString &message);

private:
    struct Errors {
        QString name, price, unit, category, promoPrice, promoInfo, promoPeriod;
        friend bool operator==(const Errors &, const Errors &) = default;
    };

    void setText(QString &field, const QString &text);
    void changed();
    void attach();
    void refreshFromList();
    void fillFrom(const Dish &dish);
    void readStoredPhoto(qint64 id);
    [[nodiscard]] Errors check() const;
    /// Whether the chosen category is one the editor offers.
    [[nodiscard]] bool categoryOffered() const;
    void showErrors(Errors errors);
    [[nodiscard]] std::optional<Dish> listedDish() const;
    void setBusy(bool busy);
    void setPreview(QString source, QString previewKey);
    QCoro::Task<void> storing(Dish dish, bool photoChanged);
    QCoro::Task<void> deleting(qint64 id);

    QPointer<ManageStation> m_station;
    QList<QMetaObject::Connection> m_connections;
    bool m_complete = false;
    int m_dishId = -1;
    bool m_listed = false;
    bool m_listLoaded = false;
    bool m_loaded = false;

    QString m_name, m_priceText, m_unit, m_category, m_promoInfo, m_promoPeriod, m_promoPriceText;
    bool m_isHot = false;
    bool m_noStock = false;

    std::optional<QByteArray> m_photo;
    /// The stored photo is still being read: saving waits for it rather than drop it.
    std::optional<QFuture<Result<std::optional<QByteArray>>>> m_photoReading;
    bool m_photoChangedHere = false;
    bool m_storedPhotoRead = false; // the stored photo's bytes are in m_photo
    bool m_photoBusy = false;
    int m_photoGeneration = 0;
    QString m_photoSource;
    QString m_previewKey;

    bool m_checking = false;
    Errors m_errors;
    bool m_busy = false;
};

} // namespace tablebee
