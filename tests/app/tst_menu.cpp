// The menu's rules in C++: the menu order, the category filter over the dish model as it
// changes, one dish by id, and the categories' names, icons and colours (legible in both
// themes, as are the badges' white texts).

#include "menu_categories.h"
#include "menu_dishes.h"

#include "list_models.h"
#include "theme/contrast.h"
#include "theme/scheme.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace tablebee;

namespace {

/// A dish from a short description: flags h (hot), p (promotion 8 of 10), e (promotional
/// price equal to the price, so none), n (no stock).
Dish dish(const QString &name, const QString &flags = {}, const QString &category = QStringLiteral("Main"),
          qint64 id = 0)
{
    // Every dish costs 10. The flags are found with contains, so their order is free. The e flag
    // is applied after p, so "pe" leaves a promotional price of 10, which the menu treats as no
    // promotion. The id is set only when positive.
    Dish d;
    if (id > 0)
        d.id = id;
    d.name = name;
    d.category = category;
    d.price = 10.0;
    d.unit = QStringLiteral("plate");
    d.isHot = flags.contains(u'h');
    d.noStock = flags.contains(u'n');
    if (flags.contains(u'p'))
        d.promoPrice = 8.0;
    if (flags.contains(u'e'))
        d.promoPrice = 10.0;
    return d;
}

// Names of every row, read from column 0 through the dish model's name role.
QStringList names(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(DishListModel::NameRole).toString();
    return out;
}

/// `flags` per name, each name a dish of its own ("A:hp B C:n").
QList<Dish> menu(const QString &listing)
{
    // Ids run from 1 in listing order, and an item without a colon has no flags. So "A:hp B" gives
    // a hot, promoted A with id 1 and a plain B with id 2.
    QList<Dish> dishes;
    qint64 id = 1;
    for (const QString &item : listing.split(u' ', Qt::SkipEmptyParts))
        dishes << dish(item.section(u':', 0, 0), item.section(u':', 1), QStringLiteral("Main"), id++);
    return dishes;
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The English catalogue gives the category names compared below.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }

    // The order keys, strongest first: hot, then an active promotion, then in stock, then the
    // listed order. In the last row hpn comes before h1 because its promotion outranks h1's stock,
    // and h1 comes before h2 because it is listed first.
    void menuOrder_data()
    {
        QTest::addColumn<QString>("dishes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("promotion before none at equal hotness") << "A B:p" << QStringList{"B", "A"};
        QTest::newRow("promotional price equal to the price is none") << "A:e B" << QStringList{"A", "B"};
        QTest::newRow("hot without promotion before promotion not hot") << "A:p B:h" << QStringList{"B", "A"};
        QTest::newRow("sold-out hot before in-stock not hot") << "A B:hn" << QStringList{"B", "A"};
        QTest::newRow("in stock before sold out") << "A:n B" << QStringList{"B", "A"};
        QTest::newRow("sold-out promotion before in-stock plain") << "A B:pn" << QStringList{"B", "A"};
        QTest::newRow("equal keys keep the listed order") << "C A B" << QStringList{"C", "A", "B"};
        QTest::newRow("every combination")
            << "n1:n p1:p h1:h hpn:hpn plain hp:hp pn:pn hn:hn n2:n h2:h"
            << QStringList{"hp", "hpn", "h1", "h2", "hn", "p1", "pn", "plain", "n1", "n2"};
    }
    // The tester checks the proxy's model contract while setSource fills it.
    void menuOrder()
    {
        QFETCH(QString, dishes);
        QFETCH(QStringList, expected);
        DishListModel source;
        source.apply(menu(dishes));
        MenuDishes shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setSource(&source);
        QCOMPARE(names(shown), expected);
    }

    // The category is matched exactly, letter case included. With no category, Wine comes first
    // for being hot, Tea last for being sold out, and Soup before Steak by listing.
    void filter_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none: every dish in the menu order") << "" << QStringList{"Wine", "Soup", "Steak", "Tea"};
        QTest::newRow("exact name") << "Main" << QStringList{"Steak"};
        QTest::newRow("letter case counts") << "main" << QStringList{"Soup"};
        QTest::newRow("unknown category") << "Pizza" << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, expected);
        DishListModel source;
        source.apply({dish("Soup", {}, "main", 1), dish("Steak", {}, "Main", 2), dish("Tea", "n", "Drinks", 3),
                      dish("Wine", "h", "Drinks", 4)});
        MenuDishes shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setSource(&source);
        // The spy is connected after setSource, so only the filter change is counted. It must fire
        // for any non-empty category and is not required for the empty one.
        QSignalSpy counted(&shown, &MenuDishes::countChanged);
        shown.setCategory(category);
        QCOMPARE(names(shown), expected);
        QCOMPARE(shown.count(), expected.size());
        if (!category.isEmpty())
            QVERIFY(!counted.isEmpty());
    }

    // The shown rows follow the dish model as its listing changes: a dish that becomes hot
    // moves up, a new one of the category joins, one moved to another category leaves.
    void followsTheDishModel()
    {
        DishListModel source;
        source.apply({dish("A", {}, "Main", 1), dish("B", {}, "Main", 2), dish("C", {}, "Side", 3)});
        MenuDishes shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setSource(&source);
        shown.setCategory(QStringLiteral("Main"));
        QCOMPARE(names(shown), (QStringList{"A", "B"}));

        // B turning hot moves it above A.
        source.apply({dish("A", {}, "Main", 1), dish("B", "h", "Main", 2), dish("C", {}, "Side", 3)});
        QCOMPARE(names(shown), (QStringList{"B", "A"}));
        // C joins Main and D comes with a promotion, giving B (hot), D (promotion), then A and C
        // in listing order.
        source.apply({dish("A", {}, "Main", 1), dish("B", "h", "Main", 2), dish("C", {}, "Main", 3),
                      dish("D", "p", "Main", 4)});
        QCOMPARE(names(shown), (QStringList{"B", "D", "A", "C"}));
        QSignalSpy counted(&shown, &MenuDishes::countChanged);
        // Moving A to Side drops it from the rows and changes the count.
        source.apply({dish("A", {}, "Side", 1), dish("B", "h", "Main", 2), dish("C", {}, "Main", 3),
                      dish("D", "p", "Main", 4)});
        QCOMPARE(names(shown), (QStringList{"B", "D", "C"}));
        QVERIFY(!counted.isEmpty());
    }

    // The lookup finds a dish by id in the source model and follows it. It finds nothing before an
    // id is set, and signals a change to the dish along with its new promotion. Once the dish
    // leaves the model, or the id is unknown, it holds an empty dish.
    void lookup()
    {
        DishListModel source;
        source.apply({dish("A", {}, "main", 1), dish("B", {}, "Main", 2)});
        DishLookup lookup;
        lookup.setSource(&source);
        QVERIFY(!lookup.found());
        lookup.setDishId(2);
        QVERIFY(lookup.found());
        QCOMPARE(lookup.dish().name, QStringLiteral("B"));
        QCOMPARE(lookup.categoryName(), QStringLiteral("Main"));

        QSignalSpy changed(&lookup, &DishLookup::dishChanged);
        Dish cheaper = dish("B", "p", "Main", 2);
        source.apply({dish("A", {}, "main", 1), cheaper});
        QVERIFY(!changed.isEmpty());
        QVERIFY(lookup.dish().hasActivePromotion());

        source.apply({dish("A", {}, "main", 1)});
        QVERIFY(!lookup.found());
        QCOMPARE(lookup.dish().name, QString());
        lookup.setDishId(99);
        QVERIFY(!lookup.found());
    }

    // Known names match in any letter case and are shown capitalised, each with its own icon. Any
    // other text, even one with a leading blank or a plural s, is shown as stored, grey, with the
    // restaurantMenu icon.
    void categories_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("displayed");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("grey");
        QTest::newRow("main") << "main" << "Main" << "restaurant" << false;
        QTest::newRow("Main") << "Main" << "Main" << "restaurant" << false;
        QTest::newRow("MAIN") << "MAIN" << "Main" << "restaurant" << false;
        QTest::newRow("side") << "Side" << "Side" << "lunchDining" << false;
        QTest::newRow("meat") << "meat" << "Meat" << "setMeal" << false;
        QTest::newRow("fish") << "Fish" << "Fish" << "phishing" << false;
        QTest::newRow("vegetable") << "VEGETABLE" << "Vegetable" << "eco" << false;
        QTest::newRow("soup") << "soup" << "Soup" << "soupKitchen" << false;
        QTest::newRow("alcohol") << "Alcohol" << "Alcohol" << "localBar" << false;
        QTest::newRow("beverage") << "beverage" << "Beverage" << "localCafe" << false;
        QTest::newRow("dessert") << "Dessert" << "Dessert" << "cake" << false;
        QTest::newRow("any other name as stored") << "Pizza" << "Pizza" << "restaurantMenu" << true;
        QTest::newRow("a blank around a word is another name") << " main" << " main" << "restaurantMenu" << true;
        QTest::newRow("a plural is another name") << "Mains" << "Mains" << "restaurantMenu" << true;
    }
    void categories()
    {
        QFETCH(QString, stored);
        QFETCH(QString, displayed);
        QFETCH(QString, icon);
        QFETCH(bool, grey);
        QCOMPARE(MenuStyle::categoryName(stored), displayed);
        QCOMPARE(MenuStyle::categoryIcon(stored), icon);
        // In both themes the colour is the kind's tint, and its saturation is below 0.15 exactly
        // for the other names.
        for (const bool dark : {false, true}) {
            const QColor colour = MenuStyle::categoryColor(stored, dark);
            // The grey of other names has next to no hue; each known kind has a colour of its own.
            QCOMPARE(colour.hsvSaturationF() < 0.15, grey);
            QCOMPARE(colour, QColor::fromRgba(categoryColors(categoryKind(stored), dark).tint));
        }
    }

    // The kinds run from 0 to other. Every light-theme tint must be distinct, so the set holds one
    // entry per kind.
    void categoryColoursDiffer()
    {
        QSet<QRgb> seen;
        for (int k = 0; k <= int(CategoryKind::other); ++k)
            seen.insert(categoryColors(CategoryKind(k), false).tint);
        QCOMPARE(seen.size(), int(CategoryKind::other) + 1);
    }

    // A category card's name is its text colour at 80 % over the card tinted with its colour
    // (20 % where strongest), and its icon the colour itself; badges are white on their fill.
    // Texts at 4.5:1, icons at 3:1, on every card surface, in both themes, whatever the
    // restaurant's brand colour.
    void coloursAreLegible_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("dark");
        for (const auto &[name, seed] : {std::pair{"default", 0xFF673AB7u}, std::pair{"yellow brand", 0xFFFFEB3Bu},
                                         std::pair{"red brand", 0xFFD32F2Fu}, std::pair{"black", 0xFF000000u}}) {
            QTest::addRow("%s, light", name) << seed << false;
            QTest::addRow("%s, dark", name) << seed << true;
        }
    }
    void coloursAreLegible()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, dark);
        // Each seed's tonal-spot scheme is checked over its three card surfaces.
        const theme::Scheme scheme = theme::schemeTonalSpot(seed, dark);
        QStringList below;
        // 21:1 is the highest contrast ratio possible, so any measured ratio can only lower it.
        double lowest = 21;
        for (const theme::Argb surface :
             {scheme.surfaceContainerLow, scheme.surfaceContainer, scheme.surfaceContainerHigh}) {
            for (int k = 0; k <= int(CategoryKind::other); ++k) {
                const CategoryColors colours = categoryColors(CategoryKind(k), dark);
                // The card is the tint laid at kTintStrong over the surface, and the name is the
                // text colour at kTextOpacity over that card.
                const theme::Argb card = blend(colours.tint, kTintStrong, surface);
                const double text = theme::contrastRatio(blend(colours.text, kTextOpacity, card), card);
                const double icon = theme::contrastRatio(colours.tint, card);
                lowest = std::min(lowest, text);
                // Failures are gathered rather than stopping at the first, so one run lists every
                // kind and surface below the thresholds.
                if (text < 4.5 || icon < 3)
                    below << QStringLiteral("kind %1 on %2: name %3, icon %4")
                                 .arg(k)
                                 .arg(QString::fromStdString(theme::hexFromArgb(surface)))
                                 .arg(text, 0, 'f', 2)
                                 .arg(icon, 0, 'f', 2);
            }
        }
        // Each badge's text colour is measured against its own fill, at the text threshold of
        // 4.5:1.
        const BadgeColors badges = badgeColors();
        for (const auto &[name, fill] : {std::pair{"hot", badges.hot}, std::pair{"promo", badges.promo},
                                         std::pair{"sold out", badges.soldOut}}) {
            const double ratio = theme::contrastRatio(badges.text, fill);
            lowest = std::min(lowest, ratio);
            if (ratio < 4.5)
                below << QStringLiteral("%1 badge: %2").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(below.isEmpty(), qPrintable(below.join(u'\n')));
        // The lowest ratio met is printed even when every check passes.
        qInfo("lowest %.2f:1", lowest);
    }

private:
    QTranslator m_english;
};

QTEST_GUILESS_MAIN(TestMenu)
#include "tst_menu.moc"
