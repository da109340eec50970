<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Додати страву</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Додайте страви з меню</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Додано до кошика: %1</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Додати</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Додати нову категорію</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Додати нову страву</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Додати працівника</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>До кошика — %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Додати до цього</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Розширені звіти</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Аналітика продажів, лідери продажів і висновки</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Усі страви</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Усі столи</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Інформація про застосунок</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Відомості про застосунок і його можливості</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Тейблбі</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Налаштування застосунку</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Середній чек</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Резервну копію створено, але надсилання скасовано</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Резервна копія бази даних</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Експорт даних і надсилання файлу</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Помилка створення резервної копії: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Резервне копіювання та відновлення</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Резервну копію успішно надіслано!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Основні відомості</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Найпопулярніші страви</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Деталі рахунку</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Замовлення %1 уже оплачено</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Попередній місяць</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Наступний місяць</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Рахунок %1 не знайдено</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Фірмові кольори</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Налаштування оформлення збережено!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Кошик порожній</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Модуль касира</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Категорію додано</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Така категорія вже існує</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Змінити пароль адміністратора</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Оновіть пароль адміністратора</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Змінити роль</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Змінити тему</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Зміна пароля...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Вибрати фото</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Виберіть свій код працівника</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Виберіть, куди зберегти файл резервної копії (формат .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Скинути дату</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Завершальні слова</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Підтвердьте видалення</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Видалити цю страву?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Підключені пристрої</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Прямі з’єднання в реальному часі</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Готується</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Усі права захищено.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Не вдалося відкрити магазин застосунків</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Нове замовлення</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Створення резервної копії...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Поточний пароль</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Неправильний поточний пароль</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Фірмовий стиль</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Логотип, кольори та власний дизайн чека</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Фірмовий стиль</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>За днями</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Досягнуто максимальної кількості замовлень на пристрій за день (999). Зверніться до підтримки або скористайтеся іншим пристроєм.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Керування даними</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Пароль за замовчуванням: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Видалити категорію «%1»?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Видалити страву</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Видалити працівника %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Успішно видалено</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>На кухні</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Кухня не підтвердила</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Надіслано</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>Підключено %n пристрій</numerusform>
            <numerusform>Підключено %n пристрої</numerusform>
            <numerusform>Підключено %n пристроїв</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Страву додано</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Страву видалено</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Страви</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>Страв: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Назва страви</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Статистика продажів страв з’явиться тут після виконання замовлень</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Страву оновлено!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Редагувати страву</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Електронна пошта недоступна</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Введіть пароль адміністратора</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Введіть пароль адміністратора</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Увійти</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Введіть назву категорії</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Введіть правильні дані</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Введіть правильний пароль</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Введіть поточний пароль і придумайте новий</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Введіть назву ресторану</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Помилка зміни пароля: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Помилка завантаження категорій</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Помилка збереження налаштувань</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>напр., знижка 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>напр., Пн–Пт</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>напр., тарілка</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Знайдено відкрите замовлення</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Для цього столу вже є замовлення, яке ще не приготовлено. Додати позиції до нього чи створити нове замовлення?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Не вдалося видалити страву</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Не вдалося вибрати зображення: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Не вдалося зберегти страву</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Можливості</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 платформ (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Текст унизу чека</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Загальний коментар</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Текст угорі чека</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Приховати пароль</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>ХІТ</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Хіт продажів</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Неправильний пароль. Спробуйте ще раз.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Неправильне значення</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Позиції</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Позиції додано до замовлення %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>Позицій: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Модуль кухні</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Світла/темна тема</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Керування застосунком і даними</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Керування категоріями</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Додавання та видалення категорій страв</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Керування стравами</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Додавання, редагування та видалення страв</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Керування персоналом</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Додавання, редагування та видалення працівників</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Позначити як популярну страву</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Позначити готовим</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Замовлення %1 позначено готовим, але зберегти його не вдалося</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Місяць</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ ще позицій: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>НОВИНКА</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Звук нових замовлень</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Нові паролі не збігаються</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Категорій поки немає. Спершу додайте категорії.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Інших пристроїв не знайдено. Переконайтеся, що вони увімкнені та підключені до мережі.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Даних про страви поки немає</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Немає страв</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Немає доступних страв</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Немає замовлень</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Для працівника %1 пароль не потрібен</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Немає фото</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Немає даних про продажі</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Немає працівників</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Даних про працівників поки немає</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Працівника не вибрано</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Немає в наявності</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Коментар</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Замовлення</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Не вдалося оформити замовлення</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Замовлення</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Номер замовлення</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Замовлення</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>Замовлень: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Замовлення оформлено</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Немає в наявності</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Пароль не може містити пробілів</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Пароль успішно змінено!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Пароль має містити щонайменше 4 символи</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Пароль має містити щонайменше 4 символи й не може містити пробілів</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Помилка оплати</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Оплату успішно проведено</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>До сплати</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Виберіть дату</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Спершу додайте працівників</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Введіть назву страви</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Введіть номер столу</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Виберіть категорію</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Надсилайте відгуки та побажання на адресу:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Чекаємо на вас знову!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Алкоголь</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Напої</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Десерти</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Риба</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Основні страви</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>М’ясо</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Гарніри</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Супи</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Овочі</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Приготування замовлень</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Основний колір</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Провести оплату</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Провести оплату замовлення %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Прийом оплати та розрахунок гостей</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>АКЦІЯ</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Акція: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Акція</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Опис акції</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Акція (необов’язково)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Термін акції</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Ціна за акцією</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Допоможіть нам стати кращими — оцініть застосунок в App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Оцінити застосунок</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Обмін повідомленнями в реальному часі</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Дизайн чека</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Стейк з яловичини</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Замовлення №20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Газована вода</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Стіл 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Разом: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Повторіть новий пароль</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Видалити фото</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Звіти та аналітика</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Обов’язкове поле</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Про ресторан</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Логотип ресторану</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Назва ресторану</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Назву ресторану оновлено</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Відновлення скасовано або не вдалося</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Відновлення бази даних</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Усі поточні дані буде замінено даними з резервної копії. Цю дію неможливо скасувати.

Продовжити?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Імпорт даних із файлу резервної копії</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Помилка відновлення бази даних: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Базу даних успішно відновлено!

Перезапустіть застосунок, щоб зміни набули чинності.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Відновлення бази даних...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Каса</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Кухня</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Замовлення</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Приймання замовлень за столиками</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Продажі</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Динаміка продажів</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Зберегти зміни</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Додатковий колір</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Виберіть дату</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Виберіть колір</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Виберіть дату, щоб переглянути рахунки</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Виберіть роль</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Поділіться думками та пропозиціями</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Показати всі</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Показати категорії</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Закінчилося</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Персонал</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Працівника додано</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Код працівника</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Такий код працівника вже існує</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Ім’я працівника</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Показники роботи персоналу</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Статистика роботи персоналу з’явиться тут після виконання замовлень</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>З’єднання втрачено — повторне підключення…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Успішно</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Помилка синхронізації: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Синхронізація з пристроями...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Запит на синхронізацію надіслано, пристроїв: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Синхронізація</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Синхронізація з іншими пристроями</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Синхронізація даних між пристроями</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Системні налаштування</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Стіл</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Номер столу</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Стіл %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Натисніть кнопку «+» унизу, щоб додати першу страву</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Тимчасово недоступно</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Дякуємо, що обрали нас!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Слова подяки</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Як у системі</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Для цієї дії потрібні права адміністратора</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Загальна сума</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Загальний виторг</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 мови</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Перевірка...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Офіціант</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Модуль офіціанта</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Тиждень</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Ласкаво просимо до Тейблбі</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Щоб змінити пароль, введіть поточний</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Не вдалося додати категорію</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (видалено)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>У цій категорії вже є страва з такою назвою</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Цієї страви більше не існує</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Не може бути від’ємним</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>файл не є зображенням</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Не вдалося додати працівника</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Не вдалося зберегти налаштування.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Забагато неправильних паролів. Спробуйте знову через %1 с.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Не вдалося змінити пароль.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Пароль адміністратора досі початковий. Будь ласка, змініть його.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Цей пристрій використовує вбудований ключ ресторану. Задайте власний ключ на кожному пристрої.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Ключ ресторану</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Ключ, спільний для всіх пристроїв ресторану</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Усі пристрої цього ресторану мають використовувати той самий ключ. Пристрої з іншим ключем не можуть читати повідомлення цього пристрою, а він — їхні.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Поточний ключ</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Створити новий ключ</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Використати цей ключ</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Ключ з іншого пристрою</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Використати введений ключ</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Введіть ключ</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Ключ має містити щонайменше %1 символів</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Це вбудований ключ. Виберіть інший.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Ключ ресторану збережено. Використовуйте той самий ключ на кожному пристрої.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Не вдалося зберегти ключ.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Жоден пристрій не відповів вчасно. Перевірте, що інші пристрої працюють і використовують той самий ключ ресторану.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Відповіли пристроїв: %1 з %2. Нічого нового для об'єднання.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Відповіли пристроїв: %1 з %2. Нові страви: %3, змінені страви: %4, нові категорії: %5, нові працівники: %6, нові або змінені рахунки: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Не вдалося об'єднати дані інших пристроїв.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>В'єтнамська</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Тамільська</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Малайська</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Звіт збережено: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Не вдалося зберегти звіт: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Страва</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Виторг</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Задовго: щонайбільше %1 символів</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Завеликий обсяг для надсилання на інші пристрої; зміна залишиться лише на цьому пристрої</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Файл бази даних не знайдено</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Не вдалося записати файл резервної копії</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Файл резервної копії не знайдено</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Вибраний файл не є zip-архівом</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>У резервній копії не знайдено файлу бази даних</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>База даних у резервній копії більша за %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Резервна копія не містить справної бази даних Tablebee</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Резервну копію створено новішою версією Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Не вдалося встановити відновлену базу даних; поточні дані не змінено</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Зберегти резервну копію</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Вибрати файл резервної копії</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>файл більший за 5 МБ</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Не вдалося прочитати збережені налаштування брендингу. Збереження вимкнено, щоб не перезаписати їх.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Кімната: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Отримано записів: %1 з %2</translation>
    </message>
</context>
</TS>
