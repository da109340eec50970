/*
 * Two QML-facing controllers that add and remove categories and staff members through AppState's
 * holders. Each public add or remove checks its input and the busy flag, then starts a coroutine
 * whose task is discarded. The coroutine sets busy, awaits the write and, on a failed add, reloads
 * the list to tell a duplicate from another failure. It then clears busy and emits finished with a
 * translated message. While busy, further adds and removes are ignored; if the object is destroyed
 * during an await, the coroutine ends without touching it.
 */
#include "list_editing.h"

#include "manage_logging.h"
#include "records/record_rules.h"

namespace tablebee {

namespace {

// Linear scan with an exact, case-sensitive comparison of codes.
bool listsStaff(const StaffNotifier &staff, const QString &code)
{
    for (const Staff &member : staff.items())
        if (member.staffCode == code)
            return true;
    return false;
}

} // namespace

CategoryManagement::CategoryManagement(QObject *parent) : QObject(parent) {}

void CategoryManagement::setAppState(AppState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT appStateChanged();
}

void CategoryManagement::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool CategoryManagement::add(const QString &typed)
{
    const QString name = typed.trimmed();
    // These refusals return false without emitting finished; only a name that is too long is
    // reported.
    if (name.isEmpty() || m_busy || !m_state)
        return false;
    if (!rules::fits(name, rules::kNameLength)) {
        Q_EMIT finished(false, qtTrId("textTooLong").arg(rules::kNameLength));
        return false;
    }
    (void)adding(name);
    return true;
}

QCoro::Task<void> CategoryManagement::adding(QString name)
{
    // After each await the object may be gone, which alive detects; the state pointer is copied so
    // a later setAppState does not change which state this add works against.
    QPointer<CategoryManagement> alive(this);
    QPointer<AppState> state = m_state;
    setBusy(true);
    CategoriesNotifier &categories = state->categories();
    bool ok = false;
    // A name already listed is reported as a duplicate without writing anything.
    bool duplicate = categories.items().contains(name);
    if (!duplicate) {
        auto writing = categories.addCategory(name);
        ok = co_await writing;
        // The list is reloaded only after a failed write, and only while the state still exists;
        // the duplicate check is then made against the fresh list.
        if (!ok && state) {
            // Added elsewhere meanwhile, or refused for another reason: the list tells.
            auto reading = state->categories().loadCategories();
            co_await reading;
            duplicate = state && state->categories().items().contains(name);
        }
    }
    // When the object is gone, busy is not reset and no finished is emitted.
    if (!alive)
        co_return;
    setBusy(false);
    if (!ok)
        qCInfo(lcManage).noquote() << "Category not added:" << name << (duplicate ? "exists" : "failed");
    // Written and stored gives categoryAdded; failed but listed gives categoryAlreadyExists; any
    // other failure gives categoryAddFailed.
    Q_EMIT finished(ok, ok          ? qtTrId("categoryAdded")
                        : duplicate ? qtTrId("categoryAlreadyExists")
                                    : qtTrId("categoryAddFailed"));
}

void CategoryManagement::remove(const QString &name)
{
    if (!m_state || m_busy)
        return;
    (void)removing(name);
}

QCoro::Task<void> CategoryManagement::removing(QString name)
{
    QPointer<CategoryManagement> alive(this);
    setBusy(true);
    // m_state is used directly because remove has just checked that it is set.
    auto deleting = m_state->categories().deleteCategory(name);
    const bool ok = co_await deleting;
    if (!alive)
        co_return;
    setBusy(false);
    Q_EMIT finished(ok, ok ? qtTrId("deleteSucceeded") : qtTrId("deleteFailed"));
}

StaffManagement::StaffManagement(QObject *parent) : QObject(parent) {}

void StaffManagement::setAppState(AppState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT appStateChanged();
}

void StaffManagement::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool StaffManagement::add(const QString &name, const QString &code, const QString &password)
{
    // The first member is left empty; name and code are trimmed, the password is kept as typed.
    Staff staff{{}, name.trimmed(), code.trimmed(), password};
    if (staff.staffName.isEmpty() || staff.staffCode.isEmpty() || m_busy || !m_state)
        return false;
    // Checked in the order name, code, password; the first text that is too long ends the add, and
    // its limit goes into the message.
    for (const auto &[text, limit] : {std::pair{&staff.staffName, rules::kNameLength}, std::pair{&staff.staffCode, rules::kCodeLength},
                                      std::pair{&staff.password, rules::kPasswordLength}}) {
        if (!rules::fits(*text, limit)) {
            Q_EMIT finished(false, qtTrId("textTooLong").arg(limit));
            return false;
        }
    }
    (void)adding(std::move(staff));
    return true;
}

QCoro::Task<void> StaffManagement::adding(Staff staff)
{
    QPointer<StaffManagement> alive(this);
    QPointer<AppState> state = m_state;
    // The code is copied before the record is moved into addStaff, for the recheck and the log
    // line afterwards.
    const QString code = staff.staffCode;
    setBusy(true);
    bool ok = false;
    bool duplicate = listsStaff(state->staff(), code);
    if (!duplicate) {
        auto writing = state->staff().addStaff(std::move(staff));
        ok = co_await writing;
        if (!ok && state) {
            auto reading = state->staff().loadStaff();
            co_await reading;
            duplicate = state && listsStaff(state->staff(), code);
        }
    }
    if (!alive)
        co_return;
    setBusy(false);
    if (!ok)
        qCInfo(lcManage).noquote() << "Staff member not added:" << code << (duplicate ? "exists" : "failed");
    Q_EMIT finished(ok, ok ? qtTrId("staffAdded") : duplicate ? qtTrId("staffCodeExists") : qtTrId("staffAddFailed"));
}

QString StaffManagement::nameOf(const QString &staffCode) const
{
    // The first member with a matching code wins; with no state or no match the result is an empty
    // string.
    if (m_state)
        for (const Staff &member : m_state->staff().items())
            if (member.staffCode == staffCode)
                return member.staffName;
    return {};
}

void StaffManagement::remove(const QString &staffCode)
{
    // A remove refused here emits nothing.
    if (!m_state || m_busy)
        return;
    (void)removing(staffCode);
}

QCoro::Task<void> StaffManagement::removing(QString code)
{
    QPointer<StaffManagement> alive(this);
    setBusy(true);
    auto deleting = m_state->staff().deleteStaff(code);
    const bool ok = co_await deleting;
    if (!alive)
        co_return;
    setBusy(false);
    Q_EMIT finished(ok, ok ? qtTrId("deleteSucceeded") : qtTrId("deleteFailed"));
}

} // namespace tablebee
