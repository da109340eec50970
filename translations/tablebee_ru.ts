<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Добавить блюдо</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Добавьте блюда из меню</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Добавлено в корзину: %1</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Добавить</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Добавить новую категорию</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Добавить новое блюдо</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Добавить сотрудника</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>В корзину — %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Добавить в этот</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Расширенные отчёты</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Аналитика продаж, лидеры продаж и выводы</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Все блюда</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Все столы</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Информация о приложении</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Сведения о приложении и его возможностях</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Тейблби</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Средний чек</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Резервная копия создана, но отправка отменена</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Резервная копия базы данных</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Экспорт данных и отправка файла</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Ошибка создания резервной копии: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Резервное копирование и восстановление</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Резервная копия успешно отправлена!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Основные сведения</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Самые продаваемые блюда</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Детали счёта</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Заказ %1 уже оплачен</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Счёт %1 не найден</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Фирменные цвета</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Настройки оформления сохранены!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Корзина пуста</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Модуль кассира</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Категория добавлена</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Такая категория уже существует</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Сменить пароль администратора</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Обновите пароль администратора</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Сменить язык</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Сменить роль</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Сменить тему</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Смена пароля...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Выбрать фото</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Выберите свой код сотрудника</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Выберите, куда сохранить файл резервной копии (формат .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Сбросить дату</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Заключительные слова</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Подтвердите удаление</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Удалить это блюдо?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Прямые подключения в реальном времени</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Готовится</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Все права защищены.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Не удалось открыть магазин приложений</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Новый заказ</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Создание резервной копии...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Фирменный стиль</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Логотип, цвета и собственный дизайн чека</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Фирменный стиль</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>По дням</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Достигнуто максимальное число заказов на устройство в день (999). Обратитесь в поддержку или используйте другое устройство.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Управление данными</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Пароль по умолчанию: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Удалить категорию «%1»?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Удалить блюдо</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Удалить сотрудника %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Успешно удалено</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>На кухне</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Кухня не подтвердила</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>Подключено %n устройство</numerusform>
            <numerusform>Подключено %n устройства</numerusform>
            <numerusform>Подключено %n устройств</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Блюдо добавлено</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Блюдо удалено</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Блюда</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>Блюд: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Название блюда</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Статистика продаж блюд появится здесь после выполнения заказов</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Блюдо обновлено!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Изменить блюдо</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Электронная почта недоступна</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Введите пароль администратора</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Введите пароль администратора</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Войти</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Введите название категории</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Введите корректные данные</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Введите правильный пароль</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Введите текущий пароль и придумайте новый</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Введите название ресторана</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Ошибка смены пароля: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Ошибка загрузки категорий</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Ошибка сохранения настроек</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>напр., скидка 20%</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>напр., Пн–Пт</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>напр., тарелка</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Найден открытый заказ</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Для этого стола уже есть заказ, который ещё не приготовлен. Добавить позиции в него или создать новый заказ?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Не удалось удалить блюдо</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Не удалось выбрать изображение: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Не удалось сохранить блюдо</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Возможности</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 платформ (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Текст внизу чека</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Общий комментарий</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Текст вверху чека</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>ХИТ</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Хит продаж</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Неверное значение</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Позиции</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Позиции добавлены в заказ %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>Позиций: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Модуль кухни</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Светлая/тёмная тема</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Управление приложением и данными</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Управление категориями</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Добавление и удаление категорий блюд</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Управление блюдами</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Добавление, изменение и удаление блюд</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Управление персоналом</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Добавление, изменение и удаление сотрудников</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Отметить как популярное блюдо</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Отметить готовым</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Заказ %1 отмечен готовым, но сохранить его не удалось</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ ещё позиций: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>НОВИНКА</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Звук новых заказов</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Новые пароли не совпадают</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Категорий пока нет. Сначала добавьте категории.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Другие устройства не найдены. Убедитесь, что они включены и подключены к сети.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Данных по блюдам пока нет</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Нет блюд</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Нет доступных блюд</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Нет заказов</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Для сотрудника %1 пароль не требуется</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Нет фото</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Нет данных о продажах</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Нет сотрудников</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Данных по сотрудникам пока нет</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Сотрудник не выбран</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Нет в наличии</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Комментарий</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Не удалось оформить заказ</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Заказ</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Номер заказа</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Заказы</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>Заказов: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Заказ оформлен</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Нет в наличии</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Пароль не должен содержать пробелов</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Пароль успешно изменён!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Пароль должен содержать не менее 4 символов</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Пароль должен содержать не менее 4 символов и не должен содержать пробелов</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Ошибка оплаты</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Оплата успешно проведена</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>К оплате</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Выберите дату</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Сначала добавьте сотрудников</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Введите название блюда</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Введите номер стола</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Выберите категорию</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Присылайте отзывы и пожелания по адресу:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Ждём вас снова!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Алкоголь</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Напитки</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Десерты</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Рыба</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Основные блюда</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Мясо</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Гарниры</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Супы</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Овощи</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Приготовление заказов</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Основной цвет</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Провести оплату</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Провести оплату заказа %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Приём оплаты и расчёт гостей</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>АКЦИЯ</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Акция: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Акция</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Описание акции</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Акция (необязательно)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Срок акции</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Цена по акции</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Помогите нам стать лучше — оцените приложение в App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Обмен сообщениями в реальном времени</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Дизайн чека</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Стейк из говядины</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Заказ №20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Газировка</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Стол 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Итого: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Удалить фото</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Отчёты и аналитика</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Обязательное поле</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>О ресторане</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Логотип ресторана</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Название ресторана</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Название ресторана обновлено</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Восстановление отменено или не удалось</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Восстановление базы данных</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Все текущие данные будут заменены данными из резервной копии. Это действие нельзя отменить.

Продолжить?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Импорт данных из файла резервной копии</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Ошибка восстановления базы данных: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>База данных успешно восстановлена!

Перезапустите приложение, чтобы изменения вступили в силу.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Восстановление базы данных...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Касса</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Кухня</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Заказы</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Приём заказов за столиками</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Динамика продаж</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Дополнительный цвет</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Выберите дату</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Выберите дату для просмотра счетов</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Выберите роль</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Поделитесь мнением и предложениями</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Показать категории</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Закончилось</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Персонал</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Сотрудник добавлен</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Код сотрудника</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Такой код сотрудника уже существует</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Имя сотрудника</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Показатели работы персонала</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Статистика работы персонала появится здесь после выполнения заказов</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Соединение потеряно — переподключение…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Ошибка синхронизации: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Синхронизация с устройствами...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Запрос на синхронизацию отправлен, устройств: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Синхронизация с другими устройствами</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Синхронизация данных между устройствами</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Системные настройки</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Номер стола</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Стол %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Нажмите кнопку «+» внизу, чтобы добавить первое блюдо</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Временно недоступно</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Спасибо, что выбрали нас!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Слова благодарности</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Для этого действия нужны права администратора</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Общая сумма</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Общая выручка</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 языка</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Проверка...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Официант</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Модуль официанта</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Добро пожаловать в Тейблби</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Чтобы сменить пароль, введите текущий</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Не удалось добавить категорию</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (удалена)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>В этой категории уже есть блюдо с таким названием</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Этого блюда больше нет</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Не может быть отрицательным</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>файл не является изображением</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Не удалось добавить сотрудника</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Не удалось сохранить настройку.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Слишком много неверных паролей. Повторите через %1 с.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Не удалось изменить пароль.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Пароль администратора всё ещё исходный. Пожалуйста, измените его.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Это устройство использует встроенный ключ ресторана. Задайте собственный ключ на каждом устройстве.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Ключ ресторана</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Ключ, общий для всех устройств ресторана</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Все устройства этого ресторана должны использовать один и тот же ключ. Устройства с другим ключом не могут читать сообщения этого устройства, а оно — их.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Текущий ключ</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Создать новый ключ</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Использовать этот ключ</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Ключ с другого устройства</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Использовать введённый ключ</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Введите ключ</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Ключ должен содержать не менее %1 символов</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Это встроенный ключ. Выберите другой.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Ключ ресторана сохранён. Используйте тот же ключ на каждом устройстве.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Не удалось сохранить ключ.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Ни одно устройство не ответило вовремя. Убедитесь, что другие устройства работают и используют тот же ключ ресторана.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Ответили устройств: %1 из %2. Нового для объединения нет.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Ответили устройств: %1 из %2. Новые блюда: %3, изменённые блюда: %4, новые категории: %5, новые сотрудники: %6, новые или изменённые счета: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Не удалось объединить данные других устройств.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Тамильский</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Отчёт сохранён: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Не удалось сохранить отчёт: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Блюдо</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Выручка</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Слишком длинно: не более %1 символов</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Слишком большой объём для отправки на другие устройства; изменение останется только на этом устройстве</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Файл базы данных не найден</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Не удалось записать файл резервной копии</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Файл резервной копии не найден</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Выбранный файл не является zip-архивом</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>В резервной копии не найден файл базы данных</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>База данных в резервной копии больше %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Резервная копия не содержит исправной базы данных Tablebee</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Резервная копия создана более новой версией Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Не удалось установить восстановленную базу данных; текущие данные не изменены</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Сохранить резервную копию</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Выбрать файл резервной копии</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>файл больше 5 МБ</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Не удалось прочитать сохранённые настройки брендинга. Сохранение отключено, чтобы не перезаписать их.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Комната: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Получено записей: %1 из %2</translation>
    </message>
</context>
</TS>
