<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Dodaj danie</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Dodaj dania z menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Dodano do koszyka: %1</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Dodaj nowe</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Dodaj nową kategorię</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Dodaj nowe danie</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Dodaj pracownika</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Dodaj do koszyka - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Dodaj do tego</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Raporty zaawansowane</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analiza sprzedaży, bestsellery i statystyki</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Wszystkie dania</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Wszystkie stoliki</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informacje o aplikacji</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informacje o aplikacji i jej funkcjach</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Średnie zamówienie</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Kopia zapasowa utworzona, ale udostępnianie zostało anulowane</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Kopia zapasowa bazy danych</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Eksportuj i udostępnij swoje dane</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Błąd tworzenia kopii zapasowej: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Kopia zapasowa i przywracanie</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Kopia zapasowa została udostępniona!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Podstawowe informacje</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Najlepiej sprzedające się dania</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Szczegóły rachunku</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Zamówienie %1 zostało już opłacone</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Nie znaleziono rachunku %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Kolory marki</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Zapisano ustawienia marki!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Koszyk jest pusty</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Moduł kasy</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Dodano kategorię</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Taka kategoria już istnieje</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Zmień hasło administratora</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Zaktualizuj hasło administratora</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Zmień rolę</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Zmień motyw</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Zmiana hasła...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Wybierz swój kod pracownika</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Wybierz, gdzie zapisać plik kopii zapasowej (format .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Wyczyść datę</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Tekst na zakończenie</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Usunąć to danie?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Połączone urządzenia</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Bezpośrednie połączenia w czasie rzeczywistym</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>W przygotowaniu</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Nie udało się otworzyć sklepu z aplikacjami</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Nowe zamówienie</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Tworzenie kopii zapasowej...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Obecne hasło jest nieprawidłowe</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Własny branding</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, kolory i własny wygląd paragonu</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Własny branding</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Zestawienie dzienne</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Osiągnięto maksymalną liczbę zamówień na urządzenie dziennie (999). Skontaktuj się z pomocą techniczną lub użyj innego urządzenia.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Zarządzanie danymi</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Domyślne hasło: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Usunąć kategorię „%1”?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Usuń danie</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Usunąć pracownika %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Usunięto</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>W kuchni</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Niepotwierdzone przez kuchnię</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>Połączono %n urządzenie</numerusform>
            <numerusform>Połączono %n urządzenia</numerusform>
            <numerusform>Połączono %n urządzeń</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Dodano danie</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Usunięto danie</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Dania</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>Dania: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nazwa dania</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Statystyki sprzedaży dań pojawią się tutaj po zrealizowaniu zamówień</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Zaktualizowano danie!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Edytuj danie</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mail niedostępny</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Wprowadź hasło administratora</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Wprowadź hasło administratora</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Zatwierdź</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Wprowadź nazwę kategorii</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Wprowadź poprawne dane</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Wprowadź poprawne hasło</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Wprowadź obecne hasło i wybierz nowe</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Wprowadź nazwę restauracji</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Wprowadź obecne hasło</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Błąd zmiany hasła: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Błąd wczytywania kategorii</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Błąd zapisywania ustawień</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>np. 20% zniżki</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>np. pon.–pt.</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>np. talerz</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Znaleziono otwarte zamówienie</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Dla tego stolika istnieje zamówienie, które nie zostało jeszcze przygotowane. Czy chcesz dodać do niego pozycje, czy utworzyć nowe zamówienie?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Nie udało się usunąć dania</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Nie udało się wybrać obrazu: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Nie udało się zapisać dania</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 platform (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Tekst stopki</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Uwagi ogólne</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Wróć</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Tekst nagłówka</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>HIT</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Hit sprzedaży</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Nieprawidłowe hasło. Spróbuj ponownie.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Nieprawidłowe</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Pozycje</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Dodano pozycje do zamówienia %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>Pozycje: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Moduł kuchni</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Motyw jasny/ciemny</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Zarządzaj aplikacją i danymi</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Zarządzaj kategoriami</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Dodawaj i usuwaj kategorie dań</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Zarządzaj daniami</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Dodawaj, edytuj i usuwaj dania</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Zarządzaj personelem</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Dodawaj, edytuj i usuwaj pracowników</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Oznacz jako popularne</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Oznacz jako gotowe</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Zamówienie %1 jest tu gotowe, ale nie udało się go zapisać</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 poz. więcej...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NOWOŚĆ</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Dźwięk nowych zamówień</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Nowe hasła nie są zgodne</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Brak kategorii. Najpierw dodaj kategorie.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Nie znaleziono innych urządzeń. Upewnij się, że pozostałe urządzenia są włączone i połączone.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Brak danych o daniach</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Brak dań</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Brak dostępnych dań</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Brak zamówień</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 nie wymaga hasła</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Brak zdjęcia</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Brak danych o sprzedaży</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Brak personelu</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Brak danych o personelu</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Nie wybrano pracownika</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Brak na stanie</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Zamówienie nie powiodło się</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Zamów</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Nr zamówienia</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Zamówienia</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>Zamówienia: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Złożono zamówienie</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Wyprzedane</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Opłacone</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Hasło nie może zawierać spacji</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Hasło zostało zmienione!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Hasło musi mieć co najmniej 4 znaki</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Hasło musi mieć co najmniej 4 znaki i nie może zawierać spacji</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Płatność nie powiodła się</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Płatność przyjęta</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Oczekujące</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Najpierw dodaj pracowników</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Wprowadź obecne hasło</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Wprowadź nazwę dania</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Wprowadź numer stolika</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Wybierz kategorię</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Wyślij swoją opinię na adres:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Zapraszamy ponownie!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alkohole</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Napoje</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Desery</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Ryby</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Dania główne</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Mięsa</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Dodatki</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Zupy</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Warzywa</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Przygotowywanie zamówień</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Kolor główny</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Przyjmij płatność</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Przyjąć płatność za zamówienie %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Płatności i rozliczanie rachunków</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>PROMOCJA</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Promocja: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promocja</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Opis promocji</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promocja (opcjonalnie)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Okres promocji</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Cena promocyjna</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Pomóż nam się rozwijać, oceniając aplikację w App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Wiadomości w czasie rzeczywistym</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Wygląd paragonu</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Stek wołowy</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Zamówienie nr 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Napój gazowany</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Stolik 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Razem: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Wprowadź ponownie nowe hasło</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Usuń zdjęcie</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Raporty i analizy</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Dane restauracji</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo restauracji</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nazwa restauracji</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Zaktualizowano nazwę restauracji</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Przywracanie anulowane lub nieudane</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Przywróć bazę danych</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Wszystkie obecne dane zostaną zastąpione danymi z kopii zapasowej. Tej operacji nie można cofnąć.

Czy chcesz kontynuować?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importuj dane z pliku kopii zapasowej</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Błąd przywracania bazy danych: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Baza danych została przywrócona!

Uruchom aplikację ponownie, aby zastosować zmiany.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Przywracanie bazy danych...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Kasa</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Kuchnia</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Zamówienia</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Przyjmowanie zamówień przy stolikach</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Sprzedaż</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Trend sprzedaży</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Kolor dodatkowy</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Wybierz datę, aby zobaczyć rachunki</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Wybierz swoją rolę</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Podziel się uwagami i sugestiami</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Pokaż kategorie</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Wyprzedane</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Dodano pracownika</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Kod pracownika</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Taki kod pracownika już istnieje</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Imię pracownika</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Wyniki personelu</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Statystyki wyników personelu pojawią się tutaj po zrealizowaniu zamówień</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Utracono połączenie – ponowne łączenie…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Synchronizacja nie powiodła się: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Synchronizacja z urządzeniami...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Wysłano żądanie synchronizacji do urządzeń: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Synchronizuj z innymi urządzeniami</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Synchronizuj dane między urządzeniami</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Język systemu</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Ustawienia systemowe</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Stolik</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Numer stolika</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Stolik %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Dotknij przycisku + poniżej, aby dodać pierwsze danie</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Chwilowo niedostępne</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Dziękujemy za wizytę!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Tekst podziękowania</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Zgodnie z systemem</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Ta czynność wymaga uprawnień administratora</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Cena łączna</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Łączny przychód</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 języki</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Weryfikacja...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Kelner</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Moduł kelnera</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Witamy w Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Aby zmienić hasło, musisz wprowadzić obecne hasło</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Nie udało się dodać kategorii</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (usunięta)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>W tej kategorii jest już danie o tej nazwie</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>To danie już nie istnieje</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Nie może być ujemna</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>plik nie jest obrazem</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Nie udało się dodać pracownika</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Nie udało się zapisać ustawienia.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Zbyt wiele błędnych haseł. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Nie udało się zmienić hasła.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Hasło administratora jest nadal początkowe. Zmień je.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>To urządzenie używa wbudowanego klucza restauracji. Ustaw własny klucz na każdym urządzeniu.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Klucz restauracji</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Klucz wspólny dla wszystkich urządzeń restauracji</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Każde urządzenie tej restauracji musi używać tego samego klucza. Urządzenia z innym kluczem nie mogą czytać wiadomości tego urządzenia, a ono nie może czytać ich wiadomości.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Bieżący klucz</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Wygeneruj nowy klucz</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Użyj tego klucza</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Klucz z innego urządzenia</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Użyj wpisanego klucza</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Wpisz klucz</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Klucz musi mieć co najmniej %1 znaków</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>To jest wbudowany klucz. Wybierz inny.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Klucz restauracji zapisany. Użyj tego samego klucza na każdym urządzeniu.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Nie udało się zapisać klucza.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Żadne urządzenie nie odpowiedziało na czas. Sprawdź, czy pozostałe urządzenia działają i używają tego samego klucza restauracji.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Odpowiedziało %1 z %2 urządzeń. Nic nowego do scalenia.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Odpowiedziało %1 z %2 urządzeń. Nowe dania: %3, zmienione dania: %4, nowe kategorie: %5, nowi pracownicy: %6, nowe lub zmienione rachunki: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Nie udało się scalić danych z pozostałych urządzeń.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Raport zapisany: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Nie udało się zapisać raportu: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Danie</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Przychód</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Za długie: najwyżej %1 znaków</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Za duże, by wysłać do pozostałych urządzeń; zmiana pozostaje tylko na tym urządzeniu</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Nie znaleziono pliku bazy danych</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Nie udało się zapisać pliku kopii zapasowej</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Nie znaleziono pliku kopii zapasowej</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Wybrany plik nie jest archiwum zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>W kopii zapasowej nie znaleziono pliku bazy danych</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Baza danych w kopii zapasowej jest większa niż %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Kopia zapasowa nie zawiera nienaruszonej bazy danych Tablebee</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Kopia zapasowa pochodzi z nowszej wersji Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Nie udało się podstawić przywróconej bazy danych; obecne dane pozostały bez zmian</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Zapisz kopię zapasową</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Wybierz plik kopii zapasowej</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>plik jest większy niż 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Nie udało się odczytać zapisanych ustawień marki. Zapisywanie jest wyłączone, aby ich nie nadpisać.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Pokój: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Odebrano %1 z %2 rekordów</translation>
    </message>
</context>
</TS>
