<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Gericht hinzufügen</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Gerichte aus der Speisekarte hinzufügen</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 zum Warenkorb hinzugefügt</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Neue Kategorie hinzufügen</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Neues Gericht hinzufügen</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Mitarbeiter hinzufügen</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>In den Warenkorb - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Hierzu hinzufügen</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Erweiterte Berichte</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Umsatzanalyse, Bestseller und Einblicke</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Alle Gerichte</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Alle Tische</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>App-Informationen</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>App-Informationen und Funktionen</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>App-Einstellungen</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Ø Bestellwert</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Sicherung erstellt, aber das Teilen wurde abgebrochen</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Ihre Daten exportieren und teilen</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Fehler beim Erstellen der Sicherung: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Sicherung erfolgreich geteilt!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Grunddaten</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Meistverkaufte Gerichte</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Rechnungsdetails</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>Bestellung %1 wurde bereits bezahlt</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Rechnung %1 wurde nicht gefunden</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Markenfarben</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Branding-Einstellungen gespeichert!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Der Warenkorb ist leer</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Kassenmodul</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Kategorie hinzugefügt</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Kategorie existiert bereits</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Admin-Passwort ändern</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Ihr Admin-Passwort aktualisieren</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Rolle wechseln</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Design ändern</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Passwort wird geändert...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Foto auswählen</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Wählen Sie Ihren Mitarbeitercode</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Wählen Sie, wo die Sicherungsdatei gespeichert werden soll (.zip-Format)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Datum löschen</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Schlusstext</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Dieses Gericht löschen?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Verbundene Geräte</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Direkte Verbindungen in Echtzeit</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>In Zubereitung</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Alle Rechte vorbehalten.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>App Store konnte nicht geöffnet werden</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Neue Bestellung</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Sicherung wird erstellt...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Eigenes Branding</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, Farben und eigenes Belegdesign</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Eigenes Branding</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Tagesübersicht</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Höchstzahl an Bestellungen pro Gerät und Tag erreicht (999). Wenden Sie sich an den Support oder verwenden Sie ein anderes Gerät.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Datenverwaltung</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Standardpasswort: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Kategorie „%1“ löschen?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Gericht löschen</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>In der Küche</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Von der Küche nicht bestätigt</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n Gerät verbunden</numerusform>
            <numerusform>%n Geräte verbunden</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Gericht hinzugefügt</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Gericht gelöscht</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Gerichte</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 Gerichte</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Name des Gerichts</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Verkaufsstatistiken der Gerichte erscheinen hier, sobald Bestellungen abgeschlossen sind</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Gericht aktualisiert!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Gericht bearbeiten</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-Mail nicht verfügbar</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Admin-Passwort eingeben</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Admin-Passwort eingeben</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Kategoriename eingeben</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Bitte geben Sie gültige Daten ein</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Bitte geben Sie das richtige Passwort ein</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein und wählen Sie ein neues</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Restaurantname eingeben</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Fehler beim Ändern des Passworts: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Fehler beim Laden der Kategorien</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Fehler beim Speichern der Einstellungen</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>z. B. 20 % Rabatt</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>z. B. Mo–Fr</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>z. B. Teller</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Offene Bestellung gefunden</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Für diesen Tisch gibt es eine Bestellung, die noch nicht zubereitet wurde. Möchten Sie Positionen hinzufügen oder eine neue Bestellung anlegen?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Gericht konnte nicht gelöscht werden</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Bild konnte nicht ausgewählt werden: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Gericht konnte nicht gespeichert werden</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 Plattformen (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Fußzeile</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Allgemeine Notiz</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Kopfzeile</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>TOP</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Bestseller</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Falsches Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Positionen zu Bestellung %1 hinzugefügt</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 Positionen</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Küchenmodul</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Helles/dunkles Design</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>App und Daten verwalten</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Kategorien verwalten</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Kategorien von Gerichten hinzufügen und löschen</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Gerichte verwalten</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Gerichte hinzufügen, bearbeiten und löschen</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Personal verwalten</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Mitarbeiter hinzufügen, bearbeiten und löschen</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Als beliebt markieren</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Als fertig markieren</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>Bestellung %1 ist hier fertig, konnte aber nicht gespeichert werden</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 weitere Positionen...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Ton bei neuen Bestellungen</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Die neuen Passwörter stimmen nicht überein</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Keine Kategorien vorhanden. Bitte legen Sie zuerst Kategorien an.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Keine anderen Geräte gefunden. Stellen Sie sicher, dass die anderen Geräte laufen und verbunden sind.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Noch keine Daten zu Gerichten</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Keine Gerichte</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Keine Gerichte verfügbar</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Keine Bestellungen</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Kein Passwort erforderlich für %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Keine Umsatzdaten vorhanden</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Kein Personal</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Noch keine Personaldaten</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Kein Mitarbeiter ausgewählt</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Nicht vorrätig</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Bestellung fehlgeschlagen</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Bestellen</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 Bestellungen</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Bestellung aufgegeben</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Ausverkauft</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Das Passwort darf keine Leerzeichen enthalten</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Passwort erfolgreich geändert!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Das Passwort muss mindestens 4 Zeichen lang sein</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Das Passwort muss mindestens 4 Zeichen lang sein und darf keine Leerzeichen enthalten</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Zahlung fehlgeschlagen</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Zahlung erfolgreich verbucht</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Offen</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Bitte legen Sie zuerst Mitarbeiter an</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Bitte bestätigen Sie das neue Passwort</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Bitte geben Sie das aktuelle Passwort ein</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Bitte geben Sie den Namen des Gerichts ein</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Bitte geben Sie das neue Passwort ein</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Bitte geben Sie die Tischnummer ein</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Bitte wählen Sie eine Kategorie</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Bitte senden Sie Ihr Feedback an:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Beehren Sie uns bald wieder!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alkoholisches</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Getränke</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Desserts</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Hauptgericht</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Fleisch</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Beilage</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Suppe</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Gemüse</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Bestellungen zubereiten</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Primärfarbe</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Kassieren</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Bestellung %1 kassieren?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Kassieren und abrechnen</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>AKTION</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Aktion: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Aktion</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Aktionsinfo</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Aktion (optional)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Aktionszeitraum</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Aktionspreis</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Helfen Sie uns mit einer Bewertung im App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>App bewerten</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Fertig</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Nachrichten in Echtzeit</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Belegdesign</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Rindersteak</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Bestellung Nr. 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Limonade</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Tisch 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Gesamt: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Berichte und Analysen</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Restaurantdaten</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Restaurantlogo</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Restaurantname</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Restaurantname aktualisiert</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Wiederherstellung abgebrochen oder fehlgeschlagen</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Datenbank wiederherstellen</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Alle aktuellen Daten werden durch die Daten der Sicherung ersetzt. Dies kann nicht rückgängig gemacht werden.

Möchten Sie fortfahren?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Daten aus einer Sicherungsdatei importieren</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Fehler beim Wiederherstellen der Datenbank: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Datenbank erfolgreich wiederhergestellt!

Bitte starten Sie die App neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Datenbank wird wiederhergestellt...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Kasse</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Küche</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Bestellungen am Tisch aufnehmen</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Umsatz</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Umsatzentwicklung</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Sekundärfarbe</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Datum auswählen</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Datum wählen, um Rechnungen anzuzeigen</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Wählen Sie Ihre Rolle</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Teilen Sie uns Ihre Meinung und Vorschläge mit</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Kategorien anzeigen</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Ausverkauft</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Mitarbeiter hinzugefügt</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Mitarbeitercode</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Mitarbeitercode existiert bereits</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Name des Mitarbeiters</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Leistungskennzahlen des Personals</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Leistungsstatistiken des Personals erscheinen hier, sobald Bestellungen abgeschlossen sind</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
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
        <translation>Verbindung verloren – neuer Versuch…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Synchronisierung mit Geräten...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Synchronisierungsanfrage an %1 Gerät(e) gesendet</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Mit anderen Geräten synchronisieren</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Daten zwischen Geräten abgleichen</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Tischnummer</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Tippen Sie unten auf +, um Ihr erstes Gericht hinzuzufügen</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Vorübergehend nicht verfügbar</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Vielen Dank für Ihren Besuch!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Dankestext</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Wie System</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Für diese Aktion sind Administratorrechte erforderlich</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 Sprachen</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Wird überprüft...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Kellner</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Kellnermodul</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Willkommen bei Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Zum Ändern müssen Sie Ihr aktuelles Passwort eingeben</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Die Kategorie konnte nicht hinzugefügt werden</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>In dieser Kategorie gibt es bereits ein Gericht mit diesem Namen</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Dieses Gericht gibt es nicht mehr</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Darf nicht negativ sein</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>Die Datei ist kein Bild</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Der Mitarbeiter konnte nicht hinzugefügt werden</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Die Einstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Zu viele falsche Passwörter. Erneut versuchen in %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Das Passwort konnte nicht geändert werden.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Das Admin-Passwort ist noch das ursprüngliche. Bitte ändern Sie es.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Dieses Gerät verwendet den eingebauten Restaurantschlüssel. Legen Sie auf jedem Gerät einen eigenen Schlüssel fest.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Restaurantschlüssel</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>Der Schlüssel, den alle Geräte des Restaurants teilen</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Jedes Gerät dieses Restaurants muss denselben Schlüssel verwenden. Geräte mit einem anderen Schlüssel können die Nachrichten dieses Geräts nicht lesen, und dieses Gerät nicht ihre.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Aktueller Schlüssel</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Neuen Schlüssel erzeugen</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Diesen Schlüssel verwenden</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Schlüssel eines anderen Geräts</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Eingegebenen Schlüssel verwenden</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Bitte geben Sie einen Schlüssel ein</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>Der Schlüssel muss mindestens %1 Zeichen lang sein</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Das ist der eingebaute Schlüssel. Wählen Sie einen anderen.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Restaurantschlüssel gespeichert. Verwenden Sie denselben Schlüssel auf jedem Gerät.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Der Schlüssel konnte nicht gespeichert werden.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Kein Gerät hat rechtzeitig geantwortet. Prüfen Sie, ob die anderen Geräte laufen und denselben Restaurantschlüssel verwenden.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 von %2 Geräten haben geantwortet. Nichts Neues zu übernehmen.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 von %2 Geräten haben geantwortet. Neue Gerichte: %3, geänderte Gerichte: %4, neue Kategorien: %5, neue Mitarbeiter: %6, neue oder geänderte Rechnungen: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Die Daten der anderen Geräte konnten nicht übernommen werden.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Gericht</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Zu lang: höchstens %1 Zeichen</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Zu groß, um an die anderen Geräte gesendet zu werden; die Änderung bleibt nur auf diesem Gerät</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Datenbankdatei nicht gefunden</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Die Sicherungsdatei konnte nicht geschrieben werden</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Sicherungsdatei nicht gefunden</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Die gewählte Datei ist kein ZIP-Archiv</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Keine Datenbankdatei in der Sicherung gefunden</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Die Datenbank in der Sicherung ist größer als %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Die Sicherung enthält keine intakte Tablebee-Datenbank</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Die Sicherung stammt von einer neueren Tablebee-Version</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Die wiederhergestellte Datenbank konnte nicht eingesetzt werden; die aktuellen Daten sind unverändert</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Sicherung speichern</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Sicherungsdatei wählen</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>Die Datei ist größer als 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Die gespeicherten Branding-Einstellungen konnten nicht gelesen werden. Speichern ist ausgeschaltet, damit sie nicht überschrieben werden.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Raum: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 von %2 Datensätzen empfangen</translation>
    </message>
</context>
</TS>
