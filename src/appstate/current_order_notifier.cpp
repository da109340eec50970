/*
 * Holds the waiter's cart in a CartModel and edits it directly, without tasks or a database.
 * addDish merges into the line with the same dish name and category or appends one;
 * updateDishCount clamps or removes; removeDish and clear drop lines. A method emits changed()
 * only when the lines really changed, which drives the totalText and isEmpty properties. Totals
 * are computed again from the lines on each read.
 */
#include "current_order_notifier.h"

#include "records/bill.h"
#include "records/record_rules.h"
#include "util/money.h"

namespace tablebee {

CurrentOrderNotifier::CurrentOrderNotifier(QObject *parent) : Notifier(parent)
{
    setStatus({}); // nothing to load
}

void CurrentOrderNotifier::addDish(const Dish &dish)
{
    // A dish is known by its name within its category: two categories may each hold a dish of
    // the same name at different prices, and each is its own line.
    const auto &lines = m_model.items();
    const auto same = std::find_if(lines.cbegin(), lines.cend(), [&](const OrderedDish &l) {
        return l.dish.name == dish.name && l.dish.category == dish.category;
    });
    // A line already at rules::kMaxCount stays as it is and no changed() is emitted.
    if (same == lines.cend())
        m_model.insertAt(m_model.rowCount(), OrderedDish::make(dish, 1));
    else if (same->count >= rules::kMaxCount)
        return;
    else
        m_model.replaceAt(int(same - lines.cbegin()), same->copyWith(same->count + 1));
    Q_EMIT changed();
}

void CurrentOrderNotifier::updateDishCount(int index, int count)
{
    if (index < 0 || index >= m_model.rowCount())
        return;
    // A count of zero or below removes the line instead of storing it.
    if (count <= 0) {
        removeDish(index);
        return;
    }
    // For example, a count above rules::kMaxCount becomes rules::kMaxCount; if that is already the
    // line's count, nothing changes and nothing is emitted.
    count = std::min(count, rules::kMaxCount);
    if (count == m_model.items().at(index).count)
        return;
    m_model.replaceAt(index, m_model.items().at(index).copyWith(count));
    Q_EMIT changed();
}

void CurrentOrderNotifier::removeDish(int index)
{
    if (index < 0 || index >= m_model.rowCount())
        return;
    m_model.removeAt(index);
    Q_EMIT changed();
}

void CurrentOrderNotifier::clear()
{
    // Clearing an empty cart emits nothing.
    if (isEmpty())
        return;
    m_model.apply({});
    Q_EMIT changed();
}

qint64 CurrentOrderNotifier::totalCents() const
{
    // The total is summed in whole cents, and the dollar and text forms below are derived from
    // that same number.
    return Bill::totalCentsOf(m_model.items());
}

double CurrentOrderNotifier::totalPrice() const
{
    return money::toDouble(totalCents());
}

QString CurrentOrderNotifier::totalText() const
{
    return money::text(totalCents());
}

} // namespace tablebee
