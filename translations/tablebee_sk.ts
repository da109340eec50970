<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Pridať jedlo</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Pridajte jedlá z menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>Pridané do košíka: %1</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Pridať</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Pridať novú kategóriu</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Pridať nové jedlo</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Pridať zamestnanca</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Do košíka – %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Pridať do tejto</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Rozšírené prehľady</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analýza predaja, najpredávanejšie jedlá a prehľady</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Všetky jedlá</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Všetky stoly</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informácie o aplikácii</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informácie o aplikácii a jej funkciách</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Nastavenia aplikácie</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Priemerná objednávka</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Záloha bola vytvorená, ale zdieľanie bolo zrušené</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Zálohovať databázu</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Exportujte a zdieľajte svoje údaje</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Chyba pri vytváraní zálohy: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Zálohovanie a obnova</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Záloha bola úspešne zdieľaná!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Základné informácie</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Najpredávanejšie jedlá</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Detail účtu</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Objednávka %1 už bola zaplatená</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Účet %1 sa nenašiel</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Farby značky</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Nastavenia vzhľadu boli uložené!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Košík je prázdny</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Modul pokladne</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategórie</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Kategória bola pridaná</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Kategória už existuje</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Zmeniť heslo správcu</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Aktualizujte heslo správcu</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Zmeniť heslo</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Zmeniť rolu</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Zmeniť motív</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Mení sa heslo...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Vybrať fotku</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Vyberte svoj kód zamestnanca</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Vyberte, kam uložiť súbor so zálohou (formát .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Vymazať dátum</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Záverečná správa</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Potvrdiť odstránenie</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Odstrániť toto jedlo?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Pripojené zariadenia</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Priame spojenia v reálnom čase</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Pripravuje sa</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Všetky práva vyhradené.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Obchod s aplikáciami sa nepodarilo otvoriť</translation>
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
        <translation>Vytvára sa záloha...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Aktuálne heslo</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Aktuálne heslo je nesprávne</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Vlastný vzhľad</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, farby a vlastný dizajn účtenky</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Vlastný vzhľad</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Prehľad po dňoch</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Dosiahol sa maximálny počet objednávok na zariadenie za deň (999). Kontaktujte podporu alebo použite iné zariadenie.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Správa údajov</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Predvolené heslo: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Odstrániť kategóriu „%1“?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Odstrániť jedlo</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Odstránenie zlyhalo</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Odstrániť zamestnanca %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Úspešne odstránené</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>V kuchyni</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Kuchyňa nepotvrdila</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Odoslané</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n zariadenie pripojené</numerusform>
            <numerusform>%n zariadenia pripojené</numerusform>
            <numerusform>%n zariadení pripojených</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Jedlo bolo pridané</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Jedlo bolo odstránené</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Jedlá</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>Počet jedál: %1</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Názov jedla</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Fotka</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Štatistiky predaja jedál sa tu zobrazia po dokončení objednávok</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Jedlo bolo aktualizované!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Upraviť jedlo</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mail nie je k dispozícii</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Zadajte heslo správcu</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Zadajte heslo správcu</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Vstúpiť</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Zadajte názov kategórie</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Zadajte správne údaje</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Zadajte správne heslo</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Zadajte aktuálne heslo a zvoľte nové</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Zadajte názov reštaurácie</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Zadajte aktuálne heslo</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Chyba pri zmene hesla: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Chyba pri načítaní kategórií</translation>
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
        <translation>Chyba pri ukladaní nastavení</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>napr. zľava 20 %</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>napr. Po – Pi</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>napr. tanier</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Našla sa otvorená objednávka</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Pre tento stôl už existuje objednávka, ktorá ešte nebola pripravená. Chcete do nej pridať položky alebo vytvoriť novú objednávku?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Jedlo sa nepodarilo odstrániť</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Obrázok sa nepodarilo vybrať: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Jedlo sa nepodarilo uložiť</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funkcie</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 platforiem (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Text v päte účtenky</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Všeobecná poznámka</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Späť</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Text v hlavičke účtenky</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Skryť heslo</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>História</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>HIT</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Hit predaja</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Nesprávne heslo. Skúste to znova.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Informácie</translation>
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
        <translation>Položky boli pridané do objednávky %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>Počet položiek: %1</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Modul kuchyne</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Svetlý/tmavý motív</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Správa aplikácie a údajov</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Spravovať kategórie</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Pridávanie a odstraňovanie kategórií jedál</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Spravovať jedlá</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Pridávanie, úprava a odstraňovanie jedál</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Spravovať personál</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Pridávanie, úprava a odstraňovanie zamestnancov</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Označiť ako obľúbené jedlo</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Označiť ako hotové</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Objednávka %1 je tu hotová, ale nepodarilo sa ju uložiť</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Mesiac</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ ďalšie položky: %1...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NOVINKA</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Zvuk nových objednávok</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Nové heslá sa nezhodujú</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Nie sú k dispozícii žiadne kategórie. Najprv pridajte kategórie.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Nenašli sa žiadne ďalšie zariadenia. Skontrolujte, či sú ostatné zariadenia zapnuté a pripojené.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Zatiaľ žiadne údaje o jedlách</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Žiadne jedlá</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Nie sú k dispozícii žiadne jedlá</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Žiadne objednávky</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Zamestnanec %1 nepotrebuje heslo</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Bez fotky</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Nie sú k dispozícii žiadne údaje o predaji</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Žiadni zamestnanci</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Zatiaľ žiadne údaje o personáli</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Nie je vybraný žiadny zamestnanec</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Nie je na sklade</translation>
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
        <translation>Objednávka zlyhala</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Objednávka</translation>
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
        <translation>Počet objednávok: %1</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Objednávka bola odoslaná</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Vypredané</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Zaplatené</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Heslo nesmie obsahovať medzery</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Heslo bolo úspešne zmenené!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Heslo musí mať aspoň 4 znaky</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Heslo musí mať aspoň 4 znaky a nesmie obsahovať medzery</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Platba zlyhala</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Platba bola úspešne spracovaná</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Nezaplatené</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Vyberte dátum</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Najprv pridajte zamestnancov</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Zadajte aktuálne heslo</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Zadajte názov jedla</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Zadajte číslo stola</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Vyberte kategóriu</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Spätnú väzbu nám pošlite na adresu:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Tešíme sa na vašu ďalšiu návštevu!</translation>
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
        <translation>Hlavné jedlá</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Mäso</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Prílohy</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Polievky</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Zelenina</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Príprava a varenie objednávok</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Hlavná farba</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Spracovať platbu</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Spracovať platbu za objednávku %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Platby a vyúčtovanie</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>AKCIA</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Akcia: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Akcia</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Informácie o akcii</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Akcia (nepovinné)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Trvanie akcie</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Akciová cena</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Pomôžte nám zlepšovať sa hodnotením v App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Ohodnotiť aplikáciu</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Hotové</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Správy v reálnom čase</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Dizajn účtenky</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Hovädzí steak</translation>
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
        <translation>Stôl 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Spolu: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Znova zadajte nové heslo</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Odstrániť fotku</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Prehľady a analýzy</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Povinné</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Informácie o reštaurácii</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo reštaurácie</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Názov reštaurácie</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Názov reštaurácie bol aktualizovaný</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Obnova bola zrušená alebo zlyhala</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Obnoviť databázu</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Všetky aktuálne údaje sa nahradia údajmi zo zálohy. Túto akciu nie je možné vrátiť späť.

Chcete pokračovať?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Import údajov zo súboru so zálohou</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Chyba pri obnove databázy: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Databáza bola úspešne obnovená!

Reštartujte aplikáciu, aby sa zmeny prejavili.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Obnovuje sa databáza...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Pokladňa</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Kuchyňa</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Objednávky</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Prijímanie objednávok pri stoloch</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Predaj</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Vývoj predaja</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Uložiť zmeny</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Doplnková farba</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Zabezpečenie</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Vyberte dátum</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Vyberte farbu</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Vyberte dátum na zobrazenie účtov</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Vybrané: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Vyberte svoju rolu</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Poslať spätnú väzbu</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Podeľte sa o svoje názory a návrhy</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Zobraziť kategórie</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Zobraziť heslo</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Vypredané</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personál</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Zamestnanec bol pridaný</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Kód zamestnanca</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Kód zamestnanca už existuje</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Meno zamestnanca</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Výkonnosť personálu</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Štatistiky výkonnosti personálu sa tu zobrazia po dokončení objednávok</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Pripája sa…</translation>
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
        <translation>Spojenie stratené – znova sa pripája…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Synchronizácia zlyhala: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Synchronizácia so zariadeniami...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Žiadosť o synchronizáciu bola odoslaná do zariadení: %1</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Synchronizácia</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Synchronizovať s ostatnými zariadeniami</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Synchronizácia údajov medzi zariadeniami</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Podľa systému</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Systémové nastavenia</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Stôl</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Číslo stola</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Stôl %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Ťuknutím na tlačidlo + nižšie pridáte svoje prvé jedlo</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Dočasne nedostupné</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Ďakujeme za návštevu!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Poďakovanie</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Podľa systému</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Táto akcia vyžaduje oprávnenia správcu</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Spolu</translation>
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
        <translation>22 jazykov</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Overuje sa...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Čašník</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Modul čašníka</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Týždeň</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Vitajte v aplikácii Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Ak chcete zmeniť heslo, zadajte aktuálne heslo</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Kategóriu sa nepodarilo pridať</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (odstránená)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>V tejto kategórii už je jedlo s týmto názvom</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Toto jedlo už neexistuje</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Nesmie byť záporné</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>súbor nie je obrázok</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Zamestnanca sa nepodarilo pridať</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Nastavenie sa nepodarilo uložiť.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Príliš veľa nesprávnych hesiel. Skúste to znova o %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Heslo sa nepodarilo zmeniť.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Heslo správcu je stále predvolené. Zmeňte ho, prosím.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Toto zariadenie používa vstavaný kľúč reštaurácie. Nastavte na každom zariadení vlastný kľúč.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Kľúč reštaurácie</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Kľúč, ktorý zdieľajú všetky zariadenia reštaurácie</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Každé zariadenie tejto reštaurácie musí používať rovnaký kľúč. Zariadenia s iným kľúčom nemôžu čítať správy tohto zariadenia a ono nemôže čítať ich.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Aktuálny kľúč</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Vygenerovať nový kľúč</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Použiť tento kľúč</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Kľúč z iného zariadenia</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Použiť zadaný kľúč</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Zadajte, prosím, kľúč</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Kľúč musí mať aspoň %1 znakov</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Toto je vstavaný kľúč. Zvoľte iný.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Kľúč reštaurácie uložený. Použite rovnaký kľúč na každom zariadení.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Kľúč sa nepodarilo uložiť.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Žiadne zariadenie neodpovedalo včas. Skontrolujte, či ostatné zariadenia bežia a používajú rovnaký kľúč reštaurácie.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Odpovedalo %1 z %2 zariadení. Nič nové na zlúčenie.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Odpovedalo %1 z %2 zariadení. Nové jedlá: %3, zmenené jedlá: %4, nové kategórie: %5, noví zamestnanci: %6, nové alebo zmenené účty: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Údaje ostatných zariadení sa nepodarilo zlúčiť.</translation>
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
        <translation>Čínština (tradičná)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japončina</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Kórejčina</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thajčina</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamčina</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Španielčina</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugalčina</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Nemčina</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francúzština</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonézština</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindčina</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamilčina</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malajčina</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukrajinčina</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Taliančina</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Poľština</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabčina</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exportovať CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Prehľad uložený: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Prehľad sa nepodarilo uložiť: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Obdobie</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Jedlo</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Tržba</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Príliš dlhé: najviac %1 znakov</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Príliš veľké na odoslanie ostatným zariadeniam; zmena zostáva iba na tomto zariadení</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Súbor databázy sa nenašiel</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Súbor zálohy sa nepodarilo zapísať</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Súbor zálohy sa nenašiel</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Vybraný súbor nie je archív zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>V zálohe sa nenašiel žiadny súbor databázy</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Databáza v zálohe je väčšia ako %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Záloha neobsahuje neporušenú databázu Tablebee</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Záloha bola vytvorená novšou verziou Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Obnovenú databázu sa nepodarilo nasadiť; súčasné údaje zostali nezmenené</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Uložiť zálohu</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Vybrať súbor zálohy</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>súbor je väčší ako 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Uložené nastavenia značky sa nepodarilo načítať. Ukladanie je vypnuté, aby sa neprepísali.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Miestnosť: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>Prijatých %1 z %2 záznamov</translation>
    </message>
</context>
</TS>
