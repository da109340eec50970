<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Ajouter un plat</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Ajouter des plats depuis le menu</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 ajouté au panier</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Nouveau plat</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Ajouter un employé</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Ajouter au panier - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Ajouter à celle-ci</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Rapports avancés</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Analyse des ventes, meilleures ventes et statistiques</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Tous les plats</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Toutes les tables</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informations sur l'application</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informations et fonctionnalités de l'application</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Commande moyenne</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Sauvegarde créée, mais le partage a été annulé</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Exporter et partager vos données</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Erreur lors de la sauvegarde : %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Sauvegarde partagée avec succès !</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Informations générales</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Plats les plus vendus</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Détail de l'addition</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>La commande %1 a déjà été payée</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Addition %1 introuvable</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Couleurs de la marque</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Paramètres de marque enregistrés !</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>Le panier est vide</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Module caisse</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Catégorie ajoutée</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>Cette catégorie existe déjà</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Modifier le mot de passe administrateur</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Mettre à jour votre mot de passe administrateur</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Changer de rôle</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Changer de thème</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Modification du mot de passe...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Choisir une photo</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Choisissez votre code employé</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Choisissez où enregistrer votre fichier de sauvegarde (format .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Effacer la date</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Message de fin</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Supprimer ce plat ?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Connexions entre appareils en temps réel</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>En préparation</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Tous droits réservés.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Impossible d'ouvrir la boutique d'applications</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Quantité</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Nouvelle commande</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Création de la sauvegarde...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Personnalisation de la marque</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, couleurs et ticket personnalisé</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Personnalisation de la marque</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Détail par jour</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Nombre maximal de commandes par appareil et par jour atteint (999). Contactez le support ou utilisez un autre appareil.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Gestion des données</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Mot de passe par défaut : %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Supprimer la catégorie « %1 » ?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Supprimer le plat</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Suppression réussie</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>En cuisine</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Non confirmé par la cuisine</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n appareil connecté</numerusform>
            <numerusform>%n appareils connectés</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Plat ajouté</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Plat supprimé</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Plats</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 plats</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nom du plat</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Les statistiques de vente par plat s'afficheront ici dès que des commandes seront terminées</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Plat mis à jour !</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Modifier le plat</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mail indisponible</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Mot de passe administrateur</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Saisissez le mot de passe administrateur</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Saisissez le nom de la catégorie</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Veuillez saisir des informations correctes</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Veuillez saisir le bon mot de passe</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Saisissez votre mot de passe actuel et choisissez-en un nouveau</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Saisissez le nouveau mot de passe</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Saisissez le nom du restaurant</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Erreur lors du changement de mot de passe : %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Erreur lors du chargement des catégories</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Erreur: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Erreur lors de l'enregistrement des paramètres</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>ex. : 20 % de réduction</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>ex. : lun-ven</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>ex. : assiette</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Commande en cours trouvée</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Une commande de cette table n'a pas encore été préparée. Voulez-vous y ajouter des articles ou créer une nouvelle commande ?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Impossible de supprimer le plat</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Impossible de sélectionner l'image : %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Impossible d'enregistrer le plat</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 plateformes (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Message de pied de page</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Remarque générale</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Message d'en-tête</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>TOP</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Meilleure vente</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Articles ajoutés à la commande %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 articles</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Module cuisine</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Thème clair/sombre</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Gérer l'application et les données</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Gérer les catégories</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Ajouter et supprimer des catégories de plats</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Gérer les plats</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Ajouter, modifier et supprimer des plats</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Gérer le personnel</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Ajouter, modifier et supprimer des employés</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Marquer comme populaire</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Marquer comme prête</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>La commande %1 est prête ici, mais n’a pas pu être enregistrée</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 articles de plus...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Son pour les nouvelles commandes</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Les nouveaux mots de passe ne correspondent pas</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Aucune catégorie disponible. Veuillez d'abord ajouter des catégories.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Aucun autre appareil trouvé. Vérifiez que les autres appareils sont allumés et connectés.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Pas encore de données sur les plats</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Aucun plat</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Aucun plat disponible</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Aucune commande</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Aucun mot de passe requis pour %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Aucune photo</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Aucune donnée de vente disponible</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Aucun employé</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Pas encore de données sur le personnel</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Aucun employé sélectionné</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Épuisé</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Commande</translation>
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
        <translation>Échec de la commande</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Commander</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>N° de commande</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 commandes</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Commande envoyée</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Rupture de stock</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Payée</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>Le mot de passe ne doit pas contenir d'espaces</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Mot de passe modifié avec succès !</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>Le mot de passe doit contenir au moins 4 caractères</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>Le mot de passe doit contenir au moins 4 caractères, sans espaces</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Échec du paiement</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Paiement effectué avec succès</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Choisir une date</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Veuillez d'abord ajouter du personnel</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Veuillez confirmer le nouveau mot de passe</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Veuillez saisir le mot de passe actuel</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Veuillez saisir le nom du plat</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Veuillez saisir le nouveau mot de passe</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Veuillez saisir le numéro de table</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Veuillez choisir une catégorie</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Envoyez-nous vos commentaires à :
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>À bientôt !</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Alcools</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Boissons</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Desserts</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Plat principal</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Viande</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Accompagnement</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Soupe</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Légumes</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Préparer et cuisiner les commandes</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Couleur principale</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Encaisser</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Encaisser la commande %1 ?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Encaisser et clôturer les additions</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>PROMO</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Promo : $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Détails de la promotion</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promotion (facultatif)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Période de promotion</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Prix promotionnel</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Aidez-nous à nous améliorer en nous notant sur l'App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Noter l'application</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Messagerie en temps réel</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Mise en page du ticket</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Steak de bœuf</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Commande n° 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Table 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Total : $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Saisissez à nouveau le nouveau mot de passe</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Supprimer la photo</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Rapports et analyses</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Infos du restaurant</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo du restaurant</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nom du restaurant</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Nom du restaurant mis à jour</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Restauration annulée ou échouée</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Restaurer la base de données</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Toutes les données actuelles seront remplacées par celles de la sauvegarde. Cette action est irréversible.

Voulez-vous continuer ?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importer les données d'un fichier de sauvegarde</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Erreur lors de la restauration de la base de données : %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Base de données restaurée avec succès !

Veuillez redémarrer l'application pour appliquer les modifications.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Restauration de la base de données...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Caisse</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Cuisine</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Prendre les commandes aux tables</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Évolution des ventes</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Sélectionner une date</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Choisissez une date pour voir les additions</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Sélectionnée : %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Choisissez votre rôle</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Partagez vos idées et suggestions</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Afficher les catégories</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Épuisé</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personnel</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Employé ajouté</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Code employé</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>Ce code employé existe déjà</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nom de l'employé</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Performances du personnel</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Les statistiques de performance du personnel s'afficheront ici dès que des commandes seront terminées</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Connexion perdue – reconnexion…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation : %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Synchronisation avec les appareils...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Demande de synchronisation envoyée à %1 appareil(s)</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Synchroniser avec d'autres appareils</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Synchroniser les données entre appareils</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Paramètres système</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Numéro de table</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Appuyez sur le bouton + ci-dessous pour ajouter votre premier plat</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Temporairement indisponible</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Merci de votre visite !</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Message de remerciement</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Selon le système</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Cette action nécessite les droits administrateur</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Prix total</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Chiffre d'affaires total</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 langues</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Serveur</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Module serveur</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Bienvenue sur Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Vous devez saisir votre mot de passe actuel pour le modifier</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Impossible d’ajouter la catégorie</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (supprimée)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Cette catégorie contient déjà un plat de ce nom</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Ce plat n’existe plus</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Ne doit pas être négatif</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>le fichier n’est pas une image</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Impossible d’ajouter le membre du personnel</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Le réglage n'a pas pu être enregistré.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Trop de mots de passe erronés. Réessayez dans %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Le mot de passe n'a pas pu être modifié.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>Le mot de passe administrateur est toujours celui d'origine. Veuillez le changer.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Cet appareil utilise la clé de restaurant intégrée. Définissez votre propre clé sur chaque appareil.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Clé du restaurant</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>La clé que partagent tous les appareils du restaurant</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Chaque appareil de ce restaurant doit utiliser la même clé. Les appareils ayant une autre clé ne peuvent pas lire les messages de cet appareil, et celui-ci ne peut pas lire les leurs.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Clé actuelle</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Générer une nouvelle clé</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Utiliser cette clé</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Clé d'un autre appareil</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Utiliser la clé saisie</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Veuillez saisir une clé</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>La clé doit contenir au moins %1 caractères</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>C'est la clé intégrée. Choisissez-en une autre.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Clé du restaurant enregistrée. Utilisez la même clé sur chaque appareil.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>La clé n'a pas pu être enregistrée.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Aucun appareil n'a répondu à temps. Vérifiez que les autres appareils fonctionnent et utilisent la même clé de restaurant.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 appareils sur %2 ont répondu. Rien de nouveau à fusionner.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 appareils sur %2 ont répondu. Nouveaux plats : %3, plats modifiés : %4, nouvelles catégories : %5, nouveau personnel : %6, additions nouvelles ou modifiées : %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Les données des autres appareils n'ont pas pu être fusionnées.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Rapport enregistré : %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Impossible d'enregistrer le rapport : %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Plat</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Chiffre d'affaires</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Trop long : %1 caractères au maximum</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Trop volumineux pour être envoyé aux autres appareils ; la modification reste uniquement sur cet appareil</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Fichier de base de données introuvable</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Impossible d'écrire le fichier de sauvegarde</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Fichier de sauvegarde introuvable</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>Le fichier choisi n'est pas une archive zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Aucune base de données trouvée dans la sauvegarde</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>La base de données de la sauvegarde dépasse %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>La sauvegarde ne contient pas de base de données Tablebee intacte</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>La sauvegarde provient d'une version plus récente de Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>La base de données restaurée n'a pas pu être mise en place ; les données actuelles sont inchangées</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Enregistrer la sauvegarde</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Choisir un fichier de sauvegarde</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>le fichier dépasse 5 Mo</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Les paramètres de marque enregistrés n’ont pas pu être lus. L’enregistrement est désactivé pour ne pas les écraser.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Salle : %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 enregistrements reçus sur %2</translation>
    </message>
</context>
</TS>
