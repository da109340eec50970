<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Aggiungi piatto</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Aggiungi piatti dal menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 aggiunto al carrello</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Aggiungi nuovo</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Aggiungi nuova categoria</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Aggiungi nuovo piatto</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Aggiungi dipendente</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Aggiungi al carrello - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Aggiungi a questo</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Report avanzati</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analisi delle vendite, più venduti e statistiche</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Tutti i piatti</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Tutti i tavoli</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informazioni sull'app</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informazioni e funzionalità dell'app</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Impostazioni dell'app</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Ordine medio</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Backup creato, ma la condivisione è stata annullata</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Backup del database</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Esporta e condividi i tuoi dati</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Errore durante la creazione del backup: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Backup condiviso correttamente!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Piatti più venduti</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Dettaglio del conto</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>L'ordine %1 è già stato pagato</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Conto %1 non trovato</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Colori del marchio</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Impostazioni del marchio salvate!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Il carrello è vuoto</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Modulo cassa</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Categoria aggiunta</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>La categoria esiste già</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Cambia password amministratore</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Aggiorna la password amministratore</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Cambia ruolo</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Cambia tema</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Modifica della password...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Scegli foto</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Scegli il tuo codice dipendente</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Scegli dove salvare il file di backup (formato .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Cancella data</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Messaggio di chiusura</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Eliminare questo piatto?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Dispositivi connessi</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Connessioni tra dispositivi in tempo reale</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>In preparazione</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Tutti i diritti riservati.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Impossibile aprire lo store delle app</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Quantità</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Nuovo ordine</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Creazione del backup...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Password attuale</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>La password attuale non è corretta</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Personalizzazione del marchio</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, colori e scontrino personalizzato</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Personalizzazione del marchio</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Dettaglio giornaliero</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Raggiunto il numero massimo di ordini per dispositivo al giorno (999). Contatta l'assistenza o usa un altro dispositivo.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Gestione dati</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Password predefinita: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Eliminare la categoria «%1»?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Elimina piatto</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Eliminazione riuscita</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>In cucina</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Non confermato dalla cucina</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n dispositivo connesso</numerusform>
            <numerusform>%n dispositivi connessi</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Piatto aggiunto</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Piatto eliminato</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Piatti</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 piatti</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nome del piatto</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Le statistiche di vendita dei piatti appariranno qui quando ci saranno ordini completati</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Piatto aggiornato!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Modifica piatto</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Email non disponibile</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Inserisci password amministratore</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Inserisci la password amministratore</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Accedi</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Inserisci il nome della categoria</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Inserisci dati corretti</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Inserisci la password corretta</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Inserisci la password attuale e scegline una nuova</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Inserisci la nuova password</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Inserisci il nome del ristorante</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Errore durante la modifica della password: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Errore nel caricamento delle categorie</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Errore nel salvataggio delle impostazioni</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>es. 20% di sconto</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>es. lun-ven</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>es. piatto</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Ordine esistente trovato</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Per questo tavolo c'è un ordine non ancora preparato. Vuoi aggiungere articoli a quell'ordine o creare un nuovo ordine?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Impossibile eliminare il piatto</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Impossibile selezionare l'immagine: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Impossibile salvare il piatto</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funzionalità</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 piattaforme (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Messaggio a piè di pagina</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Nota generale</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Messaggio di intestazione</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>TOP</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Più venduto</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Password errata. Riprova.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Articoli aggiunti all'ordine %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 articoli</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Modulo cucina</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema chiaro/scuro</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Gestisci app e dati</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Gestisci categorie</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Aggiungi ed elimina categorie di piatti</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Gestisci piatti</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Aggiungi, modifica ed elimina piatti</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Gestisci personale</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Aggiungi, modifica ed elimina dipendenti</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Segna come popolare</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Segna come pronto</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>L’ordine %1 è pronto qui, ma non è stato possibile salvarlo</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ altri %1 articoli...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NUOVO</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Suono per i nuovi ordini</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Le nuove password non coincidono</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Nessuna categoria disponibile. Aggiungi prima delle categorie.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Nessun altro dispositivo trovato. Assicurati che gli altri dispositivi siano accesi e connessi.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Ancora nessun dato sui piatti</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Nessun piatto</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Nessun piatto disponibile</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Nessun ordine</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Nessuna password richiesta per %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Nessuna foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Nessun dato di vendita disponibile</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Nessun dipendente</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Ancora nessun dato sul personale</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Nessun dipendente selezionato</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>Ordine non riuscito</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Ordina</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Numero ordine</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 ordini</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Ordine inviato</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Esaurito</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>La password non può contenere spazi</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Password modificata correttamente!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>La password deve contenere almeno 4 caratteri</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>La password deve contenere almeno 4 caratteri e non può contenere spazi</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Pagamento non riuscito</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Pagamento completato</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Scegli una data</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Aggiungi prima il personale</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Inserisci il nome del piatto</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Inserisci la nuova password</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Inserisci il numero del tavolo</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Seleziona una categoria</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Invia il tuo feedback a:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Torna a trovarci!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alcolici</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Bevande</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Dolci</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Pesce</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Piatti principali</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Contorni</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Zuppe</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Verdure</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Prepara e cucina gli ordini</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Colore primario</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Incassa</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Incassare l'ordine %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Incassi e chiusura conti</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>PROMO</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Promo: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promozione</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Dettagli promozione</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promozione (facoltativa)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Periodo della promozione</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Prezzo promozionale</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Aiutaci a migliorare lasciando una valutazione sull'App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Valuta l'app</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Messaggi in tempo reale</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Layout dello scontrino</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Bistecca di manzo</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Ordine n. 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Bibita</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Tavolo 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Totale: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Reinserisci la nuova password</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Rimuovi foto</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Report e analisi</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Dati del ristorante</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo del ristorante</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nome del ristorante</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Nome del ristorante aggiornato</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Ripristino annullato o non riuscito</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Ripristina database</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Tutti i dati attuali verranno sostituiti con quelli del backup. L'operazione non può essere annullata.

Vuoi continuare?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importa i dati da un file di backup</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Errore durante il ripristino del database: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Database ripristinato correttamente!

Riavvia l'app per applicare le modifiche.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Ripristino del database...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Cassa</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Cucina</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Ordini</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Prendi gli ordini ai tavoli</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Andamento vendite</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Colore secondario</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Seleziona una data</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Seleziona una data per vedere i conti</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Selezionata: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Seleziona il tuo ruolo</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Condividi opinioni e suggerimenti</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Mostra categorie</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Esaurito</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personale</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Dipendente aggiunto</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Codice dipendente</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Il codice dipendente esiste già</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nome del dipendente</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Prestazioni del personale</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Le statistiche sulle prestazioni del personale appariranno qui quando ci saranno ordini completati</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Connessione…</translation>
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
        <translation>Connessione persa – riconnessione…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Sincronizzazione non riuscita: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Sincronizzazione con i dispositivi...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Richiesta di sincronizzazione inviata a %1 dispositivo/i</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Sincronizza con altri dispositivi</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Sincronizza i dati tra i dispositivi</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Numero del tavolo</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Tavolo %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Tocca il pulsante + qui sotto per aggiungere il tuo primo piatto</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Temporaneamente non disponibile</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Grazie per averci scelto!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Messaggio di ringraziamento</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Segui il sistema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Questa operazione richiede i privilegi di amministratore</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Prezzo totale</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Incasso totale</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 lingue</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Cameriere</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Modulo cameriere</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Benvenuto in Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Per cambiare la password devi inserire quella attuale</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Impossibile aggiungere la categoria</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (eliminata)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Questa categoria ha già un piatto con questo nome</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Questo piatto non esiste più</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Non può essere negativo</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>il file non è un’immagine</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Impossibile aggiungere il membro del personale</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Impossibile salvare l'impostazione.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Troppe password errate. Riprova tra %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Impossibile modificare la password.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>La password di amministratore è ancora quella iniziale. Modificala.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Questo dispositivo usa la chiave del ristorante predefinita. Imposta una chiave tua su ogni dispositivo.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Chiave del ristorante</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>La chiave condivisa da tutti i dispositivi del ristorante</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Ogni dispositivo di questo ristorante deve usare la stessa chiave. I dispositivi con un'altra chiave non possono leggere i messaggi di questo dispositivo, né questo i loro.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Chiave attuale</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Genera una nuova chiave</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Usa questa chiave</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Chiave di un altro dispositivo</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Usa la chiave digitata</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Inserisci una chiave</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>La chiave deve contenere almeno %1 caratteri</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Questa è la chiave predefinita. Scegline un'altra.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Chiave del ristorante salvata. Usa la stessa chiave su ogni dispositivo.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Impossibile salvare la chiave.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Nessun dispositivo ha risposto in tempo. Verifica che gli altri dispositivi siano in funzione e usino la stessa chiave del ristorante.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Hanno risposto %1 dispositivi su %2. Niente di nuovo da unire.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Hanno risposto %1 dispositivi su %2. Piatti nuovi: %3, piatti modificati: %4, categorie nuove: %5, personale nuovo: %6, conti nuovi o modificati: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Impossibile unire i dati degli altri dispositivi.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Cinese (tradizionale)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russo</translation>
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
        <translation>Malese</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Report salvato: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Impossibile salvare il report: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Piatto</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Incasso</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Troppo lungo: al massimo %1 caratteri</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Troppo grande per essere inviato agli altri dispositivi; la modifica resta solo su questo dispositivo</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>File del database non trovato</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Impossibile scrivere il file di backup</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>File di backup non trovato</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Il file scelto non è un archivio zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Nessun database trovato nel backup</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>Il database nel backup supera %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>Il backup non contiene un database Tablebee integro</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>Il backup è stato creato con una versione più recente di Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Impossibile applicare il database ripristinato; i dati attuali sono invariati</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Salva backup</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Scegli file di backup</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>il file supera i 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Non è stato possibile leggere le impostazioni del marchio salvate. Il salvataggio è disattivato per non sovrascriverle.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Stanza: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 di %2 record ricevuti</translation>
    </message>
</context>
</TS>
