#include "current_order_notifier.h"

#include "records/bill.h"

namespace tablebee {

void CurrentOrderNotifier::addDish(const Dish &dish)
{
    QList<OrderedDish> next = m_lines;
    auto same = std::find_if(next.begin(), next.end(), [&](const OrderedDish &l) { return l.dish.name == dish.name; });
    if (same == next.end())
        next.append(OrderedDish::make(dish, 1));
    else
        *same = same->copyWith(same->count + 1);
    replaceState(m_lines, std::move(next));
}

void CurrentOrderNotifier::updateDishCount(qsizetype index, int count)
{
    if (index < 0 || index >= m_lines.size())
        return;
    if (count <= 0) {
        removeDish(index);
        return;
    }
    QList<OrderedDish> next = m_lines;
    next[index] = next[index].copyWith(count);
    replaceState(m_lines, std::move(next));
}

void CurrentOrderNotifier::removeDish(qsizetype index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    QList<OrderedDish> next = m_lines;
    next.removeAt(index);
    replaceState(m_lines, std::move(next));
}

void CurrentOrderNotifier::clear()
{
    replaceState(m_lines, QList<OrderedDish>());
}

double CurrentOrderNotifier::totalPrice() const
{
    return Bill::totalOf(m_lines);
}

} // namespace tablebee
