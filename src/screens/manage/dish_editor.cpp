/*
 * Backs the dish form shown in QML: once the component is complete and a station is set, attach()
 * follows the station's dish and category models, fills the form once from the listed dish and
 * starts reading its stored photo. Field setters re-run check() on each change, but only after
 * save() has first set m_checking. m_photoGeneration is the shared guard for the asynchronous
 * photo work: reading the stored photo, picking and removing each read or bump it, so a callback
 * whose generation is stale does nothing. save() and remove() hand off to the coroutines storing()
 * and deleting(), which keep busy set while they wait on the dish state holder.
 */
#include "dish_editor.h"

#include "dish_photo_file.h"
#include "display_texts.h"
#include "manage_logging.h"
#include "records/record_rules.h"
#include "util/when_finished.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <cmath>

namespace tablebee {

namespace {

// The "textTooLong" message with the limit filled in, e.g. 80 in place of %1.
QString tooLong(qsizetype limit)
{
    return qtTrId("textTooLong").arg(limit);
}

QString dishPhotoUrl(qint64 id, int revision)
{
    return QStringLiteral("image://dishphoto/%1/%2").arg(id).arg(revision);
}

} // namespace

// Nothing connects until componentComplete() and setStation() have both run.
DishEditor::DishEditor(QObject *parent) : QObject(parent) {}

// A picked photo's preview sits in the preview provider under m_previewKey until dropped, so the
// editor releases its own on the way out.
DishEditor::~DishEditor()
{
    if (!m_previewKey.isEmpty())
        DishPreviewImages::drop(m_previewKey);
}

// Until this runs, attach() returns early, so properties set by QML while the component is being
// built make no connections.
void DishEditor::componentComplete()
{
    m_complete = true;
    // The previews of picked photos are this editor's own image provider, known to the engine
    // the first time an editor is made in it.
    if (QQmlEngine *engine = qmlEngine(this);
        engine && !engine->imageProvider(QLatin1String(DishPreviewImages::kProviderId)))
        engine->addImageProvider(QLatin1String(DishPreviewImages::kProviderId), new DishPreviewImages);
    attach();
}

void DishEditor::setStation(ManageStation *station)
{
    if (station == m_station)
        return;
    m_station = station;
    Q_EMIT stationChanged();
    // attach() first cuts the connections to the previous station's models.
    attach();
}

void DishEditor::setDishId(int id)
{
    if (id == m_dishId)
        return;
    m_dishId = id;
    // Clearing m_loaded lets the next refreshFromList() fill the form from the newly chosen dish.
    m_loaded = false;
    Q_EMIT dishIdChanged();
    attach();
}

// Every earlier connection is dropped first, so repeated calls from the setters never leave a
// model connected twice.
void DishEditor::attach()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!m_complete || !m_station)
        return;
    AppState &state = m_station->state();
    DishesNotifier &dishes = state.dishes();
    CategoriesNotifier &categories = state.categories();
    const auto list = [this] { refreshFromList(); };
    const auto choices = [this] { Q_EMIT categoriesChanged(); };
    // A one-element loop, so the same four model signals go to the same handler; the categories
    // below follow the same pattern.
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(dishes.model())}) {
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, list)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, list)
                      << connect(model, &QAbstractItemModel::dataChanged, this, list)
                      << connect(model, &QAbstractItemModel::modelReset, this, list);
    }
    m_connections << connect(&dishes, &Notifier::statusChanged, this, list);
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(categories.model())}) {
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, choices)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, choices)
                      << connect(model, &QAbstractItemModel::dataChanged, this, choices)
                      << connect(model, &QAbstractItemModel::modelReset, this, choices);
    }
    m_connections << connect(&categories, &Notifier::statusChanged, this, choices);
    // The models may already hold their rows, so the form and the choices are brought up to date
    // now rather than on the next change.
    refreshFromList();
    Q_EMIT categoriesChanged();
}

// A linear search of the listed dishes by id; nullopt for a new dish (id -1) or without a station.
std::optional<Dish> DishEditor::listedDish() const
{
    if (!m_station || !editing())
        return std::nullopt;
    for (const Dish &dish : m_station->state().dishes().items())
        if (dish.id == m_dishId)
            return dish;
    return std::nullopt;
}

void DishEditor::refreshFromList()
{
    if (!m_station)
        return;
    // The states before the refresh, so loadedChanged is emitted only when missing or loaded
    // actually flips.
    const bool wasMissing = missing();
    const bool wasLoaded = loaded();
    // A dish counts as missing only once the list has finished loading, not while it is still
    // being read.
    m_listLoaded = !m_station->state().dishes().isLoading();
    const std::optional<Dish> dish = listedDish();
    m_listed = dish.has_value();
    // The form is filled once; later changes of the listed dish (another device's) do not
    // overwrite what is being typed.
    if (dish && !m_loaded) {
        m_loaded = true;
        fillFrom(*dish);
        readStoredPhoto(*dish->id);
    }
    if (wasMissing != missing() || wasLoaded != loaded())
        Q_EMIT loadedChanged();
    // After a first save, every list change re-checks, e.g. another device adding a dish that
    // takes this name in the same category.
    if (m_checking)
        showErrors(check());
}

// Prices come back as form text through amountText(), e.g. 12 shows as "12.0"; absent promotion
// fields become empty texts.
void DishEditor::fillFrom(const Dish &dish)
{
    m_name = dish.name;
    m_priceText = amountText(dish.price);
    m_unit = dish.unit;
    m_category = dish.category;
    m_promoInfo = dish.promoInfo.value_or(QString());
    m_promoPeriod = dish.promoPeriod.value_or(QString());
    m_promoPriceText = dish.promoPrice ? amountText(*dish.promoPrice) : QString();
    m_isHot = dish.isHot;
    m_noStock = dish.noStock;
    Q_EMIT formChanged();
    Q_EMIT categoriesChanged();
}

void DishEditor::readStoredPhoto(qint64 id)
{
    // Keeping the future lets storing() await this same read when saving before it ends.
    auto reading = m_station->readPhoto(id);
    m_photoReading = reading;
    m_storedPhotoRead = false;
    // Captured so a photo picked or removed before the read ends (both bump the generation)
    // discards this result.
    const int generation = m_photoGeneration;
    whenFinished(this, reading, [this, id, generation](const QFuture<Result<std::optional<QByteArray>>> &done) {
        // A photo picked or removed meanwhile wins.
        if (generation != m_photoGeneration || !m_photoReading)
            return;
        m_photoReading.reset();
        // A future with no result was cancelled and is treated as a failed read.
        const Result<std::optional<QByteArray>> photo =
            done.resultCount() > 0 ? done.result() : fail(QStringLiteral("the read was cancelled"));
        if (!photo) {
            qCWarning(lcManage).noquote() << "Could not read the photo of dish" << id << photo.error();
            return;
        }
        m_photo = *photo;
        // Empty stored bytes count as no photo.
        if (m_photo && m_photo->isEmpty())
            m_photo.reset();
        m_storedPhotoRead = true;
        // The empty preview key drops any preview this editor still held.
        setPreview(m_photo ? dishPhotoUrl(id, m_station ? m_station->photoRevision(id) : 0) : QString(), {});
    });
}

// An unchanged text emits nothing and does not re-check.
void DishEditor::setText(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    changed();
}

void DishEditor::changed()
{
    Q_EMIT formChanged();
    if (m_checking)
        showErrors(check());
}

void DishEditor::setCategory(const QString &category)
{
    if (category == m_category)
        return;
    m_category = category;
    changed();
    Q_EMIT categoriesChanged();
}

// The switches take no part in check(), so they emit formChanged without going through changed().
void DishEditor::setIsHot(bool on)
{
    if (on == m_isHot)
        return;
    m_isHot = on;
    Q_EMIT formChanged();
}

void DishEditor::setNoStock(bool on)
{
    if (on == m_noStock)
        return;
    m_noStock = on;
    Q_EMIT formChanged();
}

// Built anew on each call from the listed category names. E.g. categories ["Soups"] with the dish
// in a deleted "Desserts" give two entries, the last titled with the "deletedCategory" text.
QVariantList DishEditor::categoryChoices() const
{
    QVariantList choices;
    if (!m_station)
        return choices;
    const QList<QString> &names = m_station->state().categories().items();
    for (const QString &name : names)
        choices.append(
            QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("title"), texts::categoryName(name)}});
    if (!m_category.isEmpty() && !names.contains(m_category))
        choices.append(
            QVariantMap{{QStringLiteral("name"), m_category},
                        {QStringLiteral("title"), qtTrId("deletedCategory").arg(texts::categoryName(m_category))}});
    return choices;
}

// Matches by stored name against categoryChoices(); -1 when nothing matches, such as an empty
// category or no station.
int DishEditor::categoryIndex() const
{
    const QVariantList choices = categoryChoices();
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i).toMap().value(QStringLiteral("name")).toString() == m_category)
            return i;
    return -1;
}

QString DishEditor::categoryTitle() const
{
    const int index = categoryIndex();
    return index < 0 ? QString() : categoryChoices().at(index).toMap().value(QStringLiteral("title")).toString();
}

// Loading is tested before error, so a list that is being read again shows "loading" even after an
// earlier error.
QString DishEditor::categoriesPhase() const
{
    if (!m_station)
        return QStringLiteral("loading");
    const CategoriesNotifier &categories = m_station->state().categories();
    if (categories.isLoading())
        return QStringLiteral("loading");
    if (categories.hasError())
        return QStringLiteral("error");
    return categoryChoices().isEmpty() ? QStringLiteral("empty") : QStringLiteral("ready");
}

bool DishEditor::categoryOffered() const
{
    // Until the categories are listed the choice cannot be told wrong; a dish keeps the
    // category it is stored with, deleted or not.
    if (!m_station || m_station->state().categories().isLoading())
        return true;
    // The listed dish's stored category goes to the rule as well, so a dish can keep a category
    // that has since been deleted.
    const std::optional<Dish> listed = listedDish();
    return rules::checkDishCategory(m_category, m_station->state().categories().items(),
                                    listed ? std::optional<QString>(listed->category) : std::nullopt)
        .ok();
}

// False while the categories load, so a category is not called deleted before the list is known.
bool DishEditor::categoryDeleted() const
{
    return m_station && !m_category.isEmpty() && !m_station->state().categories().isLoading() &&
           !m_station->state().categories().items().contains(m_category);
}

DishEditor::Amount DishEditor::readAmount(const QString &text)
{
    // E.g. " 12,5 " trims to "12,5", its single comma becomes "." and it reads as 12.5; a text
    // that already has a "." keeps its commas as typed.
    QString t = text.trimmed();
    if (t.isEmpty())
        return {std::nullopt, QT_TRID_NOOP("required")};
    if (t.contains(u',') && !t.contains(u'.') && t.count(u',') == 1)
        t.replace(u',', u'.');
    bool ok = false;
    // The C locale reads "." as the only decimal sign, whatever the user's locale is.
    const double value = QLocale::c().toDouble(t, &ok);
    // Beyond the largest price an amount is a typing slip, and cents would no longer be exact.
    if (!ok || !std::isfinite(value) || value > rules::kMaxPrice)
        return {std::nullopt, QT_TRID_NOOP("invalid")};
    if (value < 0)
        return {std::nullopt, QT_TRID_NOOP("mustNotBeNegative")};
    // "-0" reads as negative zero, passes the negative test, and is returned as plain 0.0.
    return {value == 0 ? 0.0 : value, nullptr};
}

QString DishEditor::amountText(double amount)
{
    // E.g. 12.5 gives "12.5"; 12 gives "12", which gains ".0".
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

// The name is tested in order: blank, too long, then taken. The taken test needs a chosen category
// and compares the trimmed name exactly with each listed dish of that category other than this
// one. The promotion price is checked only when something is typed.
DishEditor::Errors DishEditor::check() const
{
    Errors errors;
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        errors.name = qtTrId("pleaseEnterDishName");
    } else if (!rules::fits(name, rules::kNameLength)) {
        errors.name = tooLong(rules::kNameLength);
    } else if (m_station && !m_category.isEmpty()) {
        for (const Dish &dish : m_station->state().dishes().items()) {
            if (dish.name == name && dish.category == m_category && dish.id != m_dishId) {
                errors.name = qtTrId("dishNameTaken");
                break;
            }
        }
    }
    if (const Amount price = readAmount(m_priceText); price.problem)
        errors.price = qtTrId(price.problem);
    if (m_unit.trimmed().isEmpty())
        errors.unit = qtTrId("required");
    else if (!rules::fits(m_unit.trimmed(), rules::kUnitLength))
        errors.unit = tooLong(rules::kUnitLength);
    if (m_category.isEmpty() || !categoryOffered())
        errors.category = qtTrId("pleaseSelectCategory");
    if (!rules::fits(m_promoInfo.trimmed(), rules::kNameLength))
        errors.promoInfo = tooLong(rules::kNameLength);
    if (!rules::fits(m_promoPeriod.trimmed(), rules::kNameLength))
        errors.promoPeriod = tooLong(rules::kNameLength);
    if (!m_promoPriceText.trimmed().isEmpty())
        if (const Amount promo = readAmount(m_promoPriceText); promo.problem)
            errors.promoPrice = qtTrId(promo.problem);
    return errors;
}

// Equal errors emit nothing, so re-checking on each keystroke does not make QML redraw the
// messages.
void DishEditor::showErrors(Errors errors)
{
    if (errors == m_errors)
        return;
    m_errors = std::move(errors);
    Q_EMIT errorsChanged();
}

void DishEditor::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// A key replaced by a different one is dropped from the provider; passing the same key again keeps
// it.
void DishEditor::setPreview(QString source, QString previewKey)
{
    if (!m_previewKey.isEmpty() && m_previewKey != previewKey)
        DishPreviewImages::drop(m_previewKey);
    m_previewKey = std::move(previewKey);
    m_photoSource = std::move(source);
    Q_EMIT photoChanged();
}

void DishEditor::choosePhoto(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // The increment makes any pending stored-photo read and any earlier pick discard their
    // results.
    const int generation = ++m_photoGeneration;
    m_photoBusy = true;
    Q_EMIT photoChanged();
    const QSize box(kPreviewSide, kPreviewSide);
    // Reading, scaling to the preview box and encoding run on the thread pool; the UI thread only
    // gets the result.
    auto preparing = QtConcurrent::run([path, box] {
        return DishPhotoFile::prepare(path, box);
    });
    whenFinished(this, preparing, [this, generation, path](const QFuture<DishPhotoFile> &done) {
        if (generation != m_photoGeneration)
            return; // another photo was picked, or the photo removed, meanwhile
        m_photoBusy = false;
        if (done.resultCount() == 0) { // the pool was stopped on the way out
            Q_EMIT photoChanged();
            return;
        }
        const DishPhotoFile photo = done.result();
        if (!photo.ok()) {
            qCInfo(lcManage).noquote() << "Photo refused:" << path << photo.detail;
            Q_EMIT photoChanged();
            const QString reason =
                photo.failure == DishPhotoFile::Failure::notAnImage ? qtTrId("notAnImage") : photo.detail;
            Q_EMIT photoRefused(qtTrId("failedToPickImage").arg(reason));
            return;
        }
        // A picked photo replaces the stored one, so saving must no longer wait for the stored
        // read.
        m_photoReading.reset();
        m_photo = photo.jpeg;
        m_photoChangedHere = true;
        const QString key = DishPreviewImages::put(photo.preview);
        setPreview(QStringLiteral("image://%1/%2").arg(QLatin1String(DishPreviewImages::kProviderId), key), key);
    });
}

void DishEditor::removePhoto()
{
    // Bumping the generation makes any pick or stored read still running discard its result.
    ++m_photoGeneration;
    m_photoBusy = false;
    m_photoReading.reset();
    m_photo.reset();
    m_photoChangedHere = true;
    setPreview({}, {});
}

void DishEditor::save()
{
    if (m_busy || !m_station)
        return;
    // From here on every change re-checks the form.
    m_checking = true;
    const Errors errors = check();
    showErrors(errors);
    if (!(errors == Errors{})) {
        // Only the category error goes with the signal as a summary; other fields show their
        // messages under themselves, so the summary is "" then.
        Q_EMIT invalid(errors.category.isEmpty() ? QString() : errors.category);
        return;
    }
    const std::optional<Dish> listed = editing() ? listedDish() : std::nullopt;
    if (editing() && !listed) {
        // Deleted on another device since the editor opened: storing would bring it back.
        Q_EMIT failed(qtTrId("dishNotFound"));
        return;
    }
    Dish dish;
    if (editing())
        dish.id = m_dishId;
    dish.name = m_name.trimmed();
    dish.category = m_category;
    // check() has passed the price, so readAmount() holds a value here.
    dish.price = *readAmount(m_priceText).value;
    dish.unit = m_unit.trimmed();
    if (editing() && !m_photoChangedHere && !m_storedPhotoRead)
        // The stored photo is still being read, or could not be: it stays as it is.
        dish.storedPhotoSize = listed->storedPhotoSize.value_or(0);
    else
        dish.photo = m_photo;
    if (const QString info = m_promoInfo.trimmed(); !info.isEmpty())
        dish.promoInfo = info;
    if (const QString period = m_promoPeriod.trimmed(); !period.isEmpty())
        dish.promoPeriod = period;
    // check() has passed a non-blank promotion price, so this holds a value.
    if (!m_promoPriceText.trimmed().isEmpty())
        dish.promoPrice = readAmount(m_promoPriceText).value;
    dish.isHot = m_isHot;
    dish.noStock = m_noStock;
    (void)storing(std::move(dish), m_photoChangedHere);
}

QCoro::Task<void> DishEditor::storing(Dish dish, bool photoChanged)
{
    // Both guards are tested after each co_await, since the editor or the station may be destroyed
    // while the write runs.
    QPointer<DishEditor> alive(this);
    QPointer<ManageStation> station = m_station;
    setBusy(true);
    // The photo was not changed here but its stored bytes are still being read, so the save waits
    // for them.
    if (m_photoReading && !photoChanged) {
        // The stored photo goes back as it was read.
        auto reading = *m_photoReading;
        const Result<std::optional<QByteArray>> photo = co_await reading;
        if (!alive || !station)
            co_return;
        if (!photo) {
            setBusy(false);
            Q_EMIT failed(qtTrId("failedToSaveDish"));
            co_return;
        }
        dish.photo = *photo;
    }
    DishesNotifier &dishes = station->state().dishes();
    // A dish without an id is a new one and is added; otherwise it is updated.
    const bool adding = !dish.id;
    auto writing = adding ? dishes.addDish(dish) : dishes.updateDish(dish);
    const bool ok = co_await writing;
    if (ok && photoChanged && station) {
        // A new dish has no id here, so it is found by name and category, the pair check() keeps
        // unique.
        std::optional<qint64> id = dish.id;
        if (!id)
            for (const Dish &d : station->state().dishes().items())
                if (d.name == dish.name && d.category == dish.category)
                    id = d.id;
        if (id)
            station->notePhotoChanged(*id);
    }
    bool gone = false;
    // Only a failed update reloads the list, to tell a vanished dish from any other failure.
    if (!ok && !adding && station) {
        // The database had no such dish (deleted on another device, the list not told yet):
        // nothing was stored or announced; the list shows it gone.
        auto reading = station->state().dishes().loadDishes();
        co_await reading;
        gone = station &&
               std::none_of(station->state().dishes().items().cbegin(), station->state().dishes().items().cend(),
                            [&dish](const Dish &d) { return d.id == dish.id; });
    }
    // The editor may be gone while the station lives; the write and the announcement above still
    // happen.
    if (!alive)
        co_return;
    setBusy(false);
    if (ok) {
        m_photoChangedHere = false;
        Q_EMIT saved(qtTrId(adding ? "dishAdded" : "dishUpdated"));
    } else {
        Q_EMIT failed(qtTrId(gone ? "dishNotFound" : "failedToSaveDish"));
    }
}

void DishEditor::remove()
{
    if (m_busy || !m_station || !editing())
        return;
    (void)deleting(m_dishId);
}

// The station is dereferenced before any guard; remove() only calls this with a station set.
QCoro::Task<void> DishEditor::deleting(qint64 id)
{
    QPointer<DishEditor> alive(this);
    QPointer<ManageStation> station = m_station;
    setBusy(true);
    auto removing = station->state().dishes().deleteDish(id);
    const bool ok = co_await removing;
    if (ok && station)
        station->notePhotoChanged(id); // an id may be given again to a new dish
    if (!alive)
        co_return;
    setBusy(false);
    if (ok)
        Q_EMIT deleted(qtTrId("dishDeleted"));
    else
        Q_EMIT failed(qtTrId("failedToDeleteDish"));
}

} // namespace tablebee
