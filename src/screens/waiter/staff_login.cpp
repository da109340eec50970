/*
 * Keeps the chosen staff code and looks it up again in AppState's staff list on every read, so the
 * name, the password flag and hasSelection follow edits made to that list. login either accepts a
 * staff member without a password at once, or starts the check coroutine. That coroutine verifies
 * the typed text on the thread pool while busy is set, then accepts the staff member or reports a
 * wrong password. Accepting sets the current staff on AppState before loggedIn is emitted.
 */
#include "staff_login.h"

#include "util/password_hash.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace tablebee {

StaffLogin::StaffLogin(QObject *parent) : QObject(parent) {}

void StaffLogin::setAppState(AppState *state)
{
    // Setting the same state again returns here, so the model is never connected twice and no
    // signals are emitted.
    if (state == m_state)
        return;
    if (m_state)
        m_state->staff().model()->disconnect(this);
    m_state = state;
    if (m_state) {
        // The chosen staff member may change or leave with the list (another device's edit).
        StaffListModel *model = m_state->staff().model();
        connect(model, &StaffListModel::rowsInserted, this, &StaffLogin::selectionChanged);
        connect(model, &StaffListModel::rowsRemoved, this, &StaffLogin::selectionChanged);
        connect(model, &StaffListModel::dataChanged, this, &StaffLogin::selectionChanged);
        connect(model, &StaffListModel::modelReset, this, &StaffLogin::selectionChanged);
    }
    Q_EMIT appStateChanged();
    // Emitted because selected() now resolves the same code against a different list.
    Q_EMIT selectionChanged();
}

std::optional<Staff> StaffLogin::selected() const
{
    // An empty code means nothing is chosen. A code that is no longer listed also ends in nullopt
    // below, while m_selectedCode keeps its text.
    if (!m_state || m_selectedCode.isEmpty())
        return std::nullopt;
    for (const Staff &staff : m_state->staff().items()) {
        if (staff.staffCode == m_selectedCode)
            return staff;
    }
    return std::nullopt;
}

QString StaffLogin::selectedName() const
{
    const auto staff = selected();
    return staff ? staff->staffName : QString();
}

bool StaffLogin::selectedNeedsPassword() const
{
    const auto staff = selected();
    return staff && staff->needsPassword();
}

void StaffLogin::select(const QString &staffCode)
{
    if (staffCode == m_selectedCode)
        return;
    m_selectedCode = staffCode;
    Q_EMIT selectionChanged();
}

void StaffLogin::login(const QString &typed)
{
    const auto staff = selected();
    // A login during a check is ignored, so at most one check runs at a time.
    if (!staff || m_busy)
        return;
    if (!staff->needsPassword()) {
        accept(*staff);
        return;
    }
    (void)check(*staff, typed);
}

QCoro::Task<void> StaffLogin::check(Staff staff, QString typed)
{
    // The object may be destroyed while the coroutine waits, so members are touched after the
    // co_await only if this pointer is still set.
    QPointer<StaffLogin> alive(this);
    setBusy(true);
    auto verifying = QtConcurrent::run(
        [typed, stored = staff.password] { return PasswordHash::verify(typed, stored); });
    const bool right = co_await verifying;
    if (!alive)
        co_return;
    // Busy is cleared before the selection test, so an answer that no longer applies still frees
    // the screen for the next login.
    setBusy(false);
    // A card chosen while the check ran is a new start: this answer no longer applies.
    if (m_selectedCode != staff.staffCode)
        co_return;
    if (right)
        accept(staff);
    else
        Q_EMIT wrongPassword();
}

void StaffLogin::accept(const Staff &staff)
{
    if (m_state)
        m_state->setCurrentStaff(staff);
    Q_EMIT loggedIn();
}

void StaffLogin::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace tablebee
