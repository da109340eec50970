<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Přidat jídlo</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Přidat jídla z menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Přidáno do košíku: %1</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Přidat nové</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Přidat novou kategorii</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Přidat nové jídlo</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Přidat zaměstnance</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Přidat do košíku - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Přidat do této</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Pokročilé přehledy</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analýza prodeje, nejprodávanější položky a statistiky</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Všechna jídla</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Všechny stoly</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informace o aplikaci</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informace o aplikaci a jejích funkcích</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Průměrná objednávka</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Záloha byla vytvořena, ale sdílení bylo zrušeno</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Zálohovat databázi</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Exportujte a sdílejte svá data</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Chyba při vytváření zálohy: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Záloha a obnovení</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Záloha byla úspěšně sdílena!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Základní údaje</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Nejprodávanější jídla</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Detail účtu</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Objednávka %1 už byla zaplacena</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Další měsíc</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Účet %1 nebyl nalezen</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Barvy značky</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Nastavení značky bylo uloženo!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Košík je prázdný</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Modul pokladny</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Kategorie byla přidána</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Kategorie už existuje</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Změnit heslo správce</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Aktualizujte heslo správce</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Změnit roli</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Změnit motiv</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Mění se heslo...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Vybrat fotku</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Vyberte svůj kód zaměstnance</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Vyberte, kam uložit soubor zálohy (formát .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Vymazat datum</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Závěrečný text</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Smazat toto jídlo?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Připojená zařízení</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Přímá spojení v reálném čase</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Připravuje se</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Všechna práva vyhrazena.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Obchod s aplikacemi nelze otevřít</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Nová objednávka</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Vytváří se záloha...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Současné heslo</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Současné heslo není správné</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Vlastní vzhled značky</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, barvy a vlastní vzhled účtenky</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Vlastní vzhled značky</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Denní přehled</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Bylo dosaženo maximálního počtu objednávek na zařízení za den (999). Kontaktujte podporu nebo použijte jiné zařízení.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Správa dat</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Výchozí heslo: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Smazat kategorii „%1“?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Smazat jídlo</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Smazání se nezdařilo</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Smazat zaměstnance %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Smazáno</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>V kuchyni</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Kuchyně nepotvrdila</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Odesláno</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n zařízení připojeno</numerusform>
            <numerusform>%n zařízení připojena</numerusform>
            <numerusform>%n zařízení připojeno</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Jídlo bylo přidáno</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Jídlo bylo smazáno</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Jídla</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>Jídla: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Název jídla</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Fotka</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Statistiky prodeje jídel se zde zobrazí, jakmile budou dokončeny objednávky</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Jídlo bylo aktualizováno!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Upravit jídlo</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mail není k dispozici</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Zadejte heslo správce</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Zadejte heslo správce</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Potvrdit</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Zadejte název kategorie</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Zadejte správné údaje</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Zadejte správné heslo</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Zadejte současné heslo a zvolte nové</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Zadejte nové heslo</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Zadejte název restaurace</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Zadejte současné heslo</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Chyba při změně hesla: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Chyba při načítání kategorií</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Chyba při ukládání nastavení</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>např. sleva 20 %</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>např. po–pá</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>např. talíř</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Nalezena otevřená objednávka</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>U tohoto stolu je objednávka, která ještě nebyla připravena. Chcete do ní přidat položky, nebo vytvořit novou objednávku?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Jídlo se nepodařilo smazat</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Obrázek se nepodařilo vybrat: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Jídlo se nepodařilo uložit</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 platforem (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Text zápatí</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Obecná poznámka</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Text záhlaví</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Skrýt heslo</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>HIT</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Trhák</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Nesprávné heslo. Zkuste to znovu.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Neplatné</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Položky</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Položky byly přidány do objednávky %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>Položky: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Modul kuchyně</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Světlý/tmavý motiv</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Správa aplikace a dat</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Spravovat kategorie</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Přidávejte a mažte kategorie jídel</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Spravovat jídla</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Přidávejte, upravujte a mažte jídla</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Spravovat personál</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Přidávejte, upravujte a mažte zaměstnance</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Označit jako oblíbené</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Označit jako připravené</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Objednávka %1 je zde hotová, ale nepodařilo se ji uložit</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ další položky: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NOVÉ</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Zvuk nových objednávek</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Nová hesla se neshodují</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Nejsou k dispozici žádné kategorie. Nejprve přidejte kategorie.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Nebyla nalezena žádná další zařízení. Ujistěte se, že ostatní zařízení jsou zapnutá a připojená.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Zatím žádná data o jídlech</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Žádná jídla</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Nejsou k dispozici žádná jídla</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Žádné objednávky</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Zaměstnanec %1 nepotřebuje heslo</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Bez fotky</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Nejsou k dispozici žádná data o prodeji</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Žádní zaměstnanci</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Zatím žádná data o personálu</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Není vybrán žádný zaměstnanec</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Není skladem</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Objednávka</translation>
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
        <translation>Objednávka se nezdařila</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Objednat</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Číslo objednávky</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Objednávky</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>Objednávky: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Objednávka odeslána</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Vyprodáno</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Zaplaceno</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Heslo nesmí obsahovat mezery</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Heslo bylo úspěšně změněno!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Heslo musí mít alespoň 4 znaky</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Heslo musí mít alespoň 4 znaky a nesmí obsahovat mezery</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Platba se nezdařila</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Platba byla úspěšně přijata</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Nezaplaceno</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Vyberte datum</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Nejprve přidejte zaměstnance</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Zadejte současné heslo</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Zadejte název jídla</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Zadejte nové heslo</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Zadejte číslo stolu</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Vyberte kategorii</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Zpětnou vazbu prosím posílejte na:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Těšíme se na další návštěvu!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Nápoje</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Dezerty</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Ryby</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Hlavní jídla</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Maso</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Přílohy</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Polévky</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Zelenina</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Příprava objednávek</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Hlavní barva</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Přijmout platbu</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Přijmout platbu za objednávku %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Přijímání plateb a uzavírání účtů</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>AKCE</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Akce: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Akce</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Popis akce</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Akce (nepovinné)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Doba trvání akce</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Akční cena</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Pomozte nám se zlepšovat hodnocením v App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Ohodnoťte aplikaci</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Zprávy v reálném čase</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Vzhled účtenky</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Hovězí steak</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Objednávka č. 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Limonáda</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Stůl 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Celkem: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Zadejte nové heslo znovu</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Odstranit fotku</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Přehledy a analýzy</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Povinné</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Údaje o restauraci</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo restaurace</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Název restaurace</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Název restaurace byl aktualizován</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Obnovení bylo zrušeno nebo se nezdařilo</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Obnovit databázi</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Všechna současná data budou nahrazena daty ze zálohy. Tuto akci nelze vrátit zpět.

Chcete pokračovat?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importovat data ze souboru zálohy</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Chyba při obnovování databáze: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Databáze byla úspěšně obnovena!

Aby se změny projevily, restartujte aplikaci.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Obnovuje se databáze...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Pokladna</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Kuchyně</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Objednávky</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Přijímání objednávek u stolů</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Prodej</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Vývoj prodeje</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Vedlejší barva</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Vyberte datum</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Vyberte barvu</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Vyberte datum pro zobrazení účtů</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Vybráno: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Vyberte svou roli</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Podělte se o své názory a návrhy</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Zobrazit kategorie</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Vyprodáno</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personál</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Zaměstnanec byl přidán</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Kód zaměstnance</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Kód zaměstnance už existuje</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Jméno zaměstnance</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Výkonnost personálu</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Statistiky výkonnosti personálu se zde zobrazí, jakmile budou dokončeny objednávky</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Připojování…</translation>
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
        <translation>Spojení ztraceno – znovu se připojuje…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Synchronizace se nezdařila: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Probíhá synchronizace se zařízeními...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Požadavek na synchronizaci byl odeslán do zařízení: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Synchronizovat s ostatními zařízeními</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Synchronizace dat mezi zařízeními</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Podle systému</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Nastavení systému</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Stůl</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Číslo stolu</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Stůl %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Klepnutím na tlačítko + níže přidáte první jídlo</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Dočasně nedostupné</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Děkujeme za návštěvu!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Poděkování</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Podle systému</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Tato akce vyžaduje oprávnění správce</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Celková cena</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Celkové tržby</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 jazyků</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Ověřování...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Číšník</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Modul číšníka</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Týden</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Vítejte v aplikaci Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Ke změně hesla musíte zadat současné heslo</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Kategorii se nepodařilo přidat</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (smazáno)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>V této kategorii už je jídlo s tímto názvem</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Toto jídlo už neexistuje</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Nesmí být záporné</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>soubor není obrázek</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Zaměstnance se nepodařilo přidat</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Nastavení se nepodařilo uložit.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Příliš mnoho chybných hesel. Zkuste to znovu za %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Heslo se nepodařilo změnit.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Heslo správce je stále výchozí. Změňte ho prosím.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Toto zařízení používá vestavěný klíč restaurace. Nastavte na každém zařízení vlastní klíč.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Klíč restaurace</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Klíč, který sdílejí všechna zařízení restaurace</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Každé zařízení této restaurace musí používat stejný klíč. Zařízení s jiným klíčem nemohou číst zprávy tohoto zařízení a ono nemůže číst jejich.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Aktuální klíč</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Vygenerovat nový klíč</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Použít tento klíč</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Klíč z jiného zařízení</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Použít zadaný klíč</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Zadejte prosím klíč</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Klíč musí mít alespoň %1 znaků</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Toto je vestavěný klíč. Zvolte jiný.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Klíč restaurace uložen. Použijte stejný klíč na každém zařízení.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Klíč se nepodařilo uložit.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Žádné zařízení neodpovědělo včas. Zkontrolujte, zda ostatní zařízení běží a používají stejný klíč restaurace.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Odpovědělo %1 z %2 zařízení. Nic nového ke sloučení.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Odpovědělo %1 z %2 zařízení. Nová jídla: %3, změněná jídla: %4, nové kategorie: %5, noví zaměstnanci: %6, nové nebo změněné účty: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Data ostatních zařízení se nepodařilo sloučit.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Čínština (zjednodušená)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Čínština (tradiční)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thajština</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamština</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonéština</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindština</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamilština</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malajština</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukrajinština</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovenština</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabština</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Přehled uložen: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Přehled se nepodařilo uložit: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Období</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Jídlo</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Tržba</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Příliš dlouhé: nejvýše %1 znaků</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Příliš velké na odeslání ostatním zařízením; změna zůstává jen na tomto zařízení</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Soubor databáze nebyl nalezen</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Soubor zálohy se nepodařilo zapsat</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Soubor zálohy nebyl nalezen</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Vybraný soubor není archiv zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>V záloze nebyl nalezen žádný soubor databáze</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Databáze v záloze je větší než %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Záloha neobsahuje neporušenou databázi Tablebee</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Záloha byla vytvořena novější verzí Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Obnovenou databázi se nepodařilo nasadit; současná data zůstala beze změny</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Uložit zálohu</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Vybrat soubor zálohy</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>soubor je větší než 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Uložená nastavení značky nelze načíst. Ukládání je vypnuto, aby nebyla přepsána.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Místnost: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Přijato %1 z %2 záznamů</translation>
    </message>
</context>
</TS>
