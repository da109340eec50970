<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Añadir plato</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Añadir platos del menú</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 añadido al carrito</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Añadir nuevo</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Añadir nueva categoría</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Añadir nuevo plato</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Añadir empleado</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Añadir al carrito - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Añadir a este</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Informes avanzados</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Análisis de ventas, más vendidos y estadísticas</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Todos los platos</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Todas las mesas</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Información de la app</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Información y funciones de la app</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Ajustes de la app</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Pedido medio</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Copia de seguridad creada, pero no se compartió</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Exporta y comparte tus datos</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Error al crear la copia de seguridad: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>¡Copia de seguridad compartida correctamente!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Platos más vendidos</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Detalle de la cuenta</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>El pedido %1 ya se ha pagado</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>No se encontró la cuenta %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Colores de marca</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>¡Ajustes de marca guardados!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>El carrito está vacío</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Módulo de caja</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Categoría añadida</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>La categoría ya existe</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Cambiar contraseña de administrador</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Actualiza tu contraseña de administrador</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Cambiar rol</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Cambiar tema</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Cambiando contraseña...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Elegir foto</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Elige tu código de empleado</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Elige dónde guardar la copia de seguridad (formato .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Borrar fecha</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Mensaje de despedida</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>¿Eliminar este plato?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Conexiones entre dispositivos en tiempo real</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Cocinando</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Todos los derechos reservados.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>No se pudo abrir la tienda de aplicaciones</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Nuevo pedido</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Creando copia de seguridad...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>La contraseña actual es incorrecta</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Marca personalizada</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, colores y diseño de recibo personalizado</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Marca personalizada</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Desglose diario</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Se alcanzó el máximo de pedidos por dispositivo y día (999). Contacta con soporte o usa otro dispositivo.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Gestión de datos</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Contraseña predeterminada: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>¿Eliminar la categoría «%1»?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Eliminar plato</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>¿Eliminar a %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Eliminado correctamente</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>En la cocina</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>No confirmado por la cocina</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n dispositivo conectado</numerusform>
            <numerusform>%n dispositivos conectados</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>Plato añadido</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Plato eliminado</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Platos</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 platos</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nombre del plato</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>Las estadísticas de ventas por plato aparecerán aquí cuando haya pedidos completados</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>¡Plato actualizado!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Editar plato</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>Correo no disponible</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Introducir contraseña de administrador</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Introduce la contraseña de administrador</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Introduce el nombre de la categoría</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Introduce datos correctos</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Introduce la contraseña correcta</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Introduce tu contraseña actual y elige una nueva</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Introduce la nueva contraseña</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Introduce el nombre del restaurante</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Error al cambiar la contraseña: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Error al cargar las categorías</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Error al guardar los ajustes</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>p. ej., 20 % de descuento</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>p. ej., lun-vie</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>p. ej., plato</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Pedido existente</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Esta mesa tiene un pedido que aún no se ha cocinado. ¿Quieres añadirle productos o crear un pedido nuevo?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>No se pudo eliminar el plato</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>No se pudo seleccionar la imagen: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>No se pudo guardar el plato</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 plataformas (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Mensaje de pie</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Nota general</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Mensaje de encabezado</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>TOP</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Más vendido</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Contraseña incorrecta. Inténtalo de nuevo.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Artículos añadidos al pedido %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 artículos</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Módulo de cocina</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema claro/oscuro</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Gestiona la app y los datos</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Gestionar categorías</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Añade y elimina categorías de platos</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Gestionar platos</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Añade, edita y elimina platos</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Gestionar personal</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Añade, edita y elimina empleados</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>Marcar como popular</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>Marcar como listo</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>El pedido %1 está listo aquí, pero no se pudo guardar</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 artículos más...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Sonido para pedidos nuevos</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>Las nuevas contraseñas no coinciden</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>No hay categorías. Añade categorías primero.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>No se encontraron otros dispositivos. Asegúrate de que los demás dispositivos estén en marcha y conectados.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Aún no hay datos de platos</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>No hay platos</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>No hay platos disponibles</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>No hay pedidos</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 no necesita contraseña</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Sin foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>No hay datos de ventas</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>No hay personal</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Aún no hay datos del personal</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Ningún empleado seleccionado</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Sin existencias</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Pedido</translation>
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
        <translation>Error en el pedido</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Pedir</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>N.º de pedido</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1 pedidos</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>Pedido realizado</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Agotado</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>La contraseña no puede contener espacios</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>¡Contraseña cambiada correctamente!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>La contraseña debe tener al menos 4 caracteres</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>La contraseña debe tener al menos 4 caracteres y no puede contener espacios</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Error en el pago</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Pago procesado correctamente</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Añade personal primero</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Introduce la contraseña actual</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Introduce el nombre del plato</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Introduce la nueva contraseña</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Introduce el número de mesa</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Selecciona una categoría</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Envía tus comentarios a:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>¡Vuelva pronto!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Bebidas alcohólicas</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Bebidas</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Postres</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Pescado</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Plato principal</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Guarnición</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Sopa</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Verdura</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Preparar y cocinar pedidos</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Color principal</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Cobrar</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>¿Cobrar el pedido %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Cobrar y cerrar cuentas</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>OFERTA</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Oferta: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promoción</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Información de la promoción</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promoción (opcional)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Periodo de la promoción</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Precio de promoción</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Ayúdanos a mejorar con tu valoración en la App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Valorar esta app</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Mensajería en tiempo real</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Diseño del recibo</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Filete de ternera</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Pedido n.º 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Refresco</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>Mesa 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>Total: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>Vuelve a introducir la nueva contraseña</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Informes y análisis</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Datos del restaurante</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo del restaurante</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nombre del restaurante</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Nombre del restaurante actualizado</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Restauración cancelada o fallida</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Restaurar base de datos</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Esto reemplazará todos los datos actuales por los de la copia de seguridad. Esta acción no se puede deshacer.

¿Quieres continuar?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importar datos desde una copia de seguridad</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Error al restaurar la base de datos: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>¡Base de datos restaurada correctamente!

Reinicia la app para aplicar los cambios.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Restaurando base de datos...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Caja</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Cocina</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Pedidos</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Tomar pedidos en las mesas</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Tendencia de ventas</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Color secundario</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Seleccionar fecha</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Selecciona una fecha para ver las cuentas</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Selecciona tu rol</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Comparte tus opiniones y sugerencias</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Mostrar categorías</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Agotado</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Empleado añadido</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Código de empleado</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>El código de empleado ya existe</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Rendimiento del personal</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>Las estadísticas de rendimiento del personal aparecerán aquí cuando haya pedidos completados</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>Conexión perdida – reconectando…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Sincronizando con los dispositivos...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Solicitud de sincronización enviada a %1 dispositivo(s)</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Sincronizar con otros dispositivos</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Sincroniza los datos entre dispositivos</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Número de mesa</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Toca el botón + de abajo para añadir tu primer plato</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>No disponible temporalmente</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>¡Gracias por su visita!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Mensaje de agradecimiento</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Según el sistema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Esta acción requiere permisos de administrador</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Precio total</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Ingresos totales</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 idiomas</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Camarero</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Módulo de camarero</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Bienvenido a Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Debes introducir tu contraseña actual para cambiarla</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>No se pudo añadir la categoría</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (eliminada)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Esta categoría ya tiene un plato con este nombre</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Este plato ya no existe</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>No puede ser negativo</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>el archivo no es una imagen</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>No se pudo añadir al empleado</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>No se pudo guardar el ajuste.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Demasiadas contraseñas incorrectas. Inténtelo de nuevo en %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>No se pudo cambiar la contraseña.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>La contraseña de administrador sigue siendo la inicial. Cámbiela, por favor.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Este dispositivo usa la clave de restaurante integrada. Establezca una clave propia en cada dispositivo.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Clave del restaurante</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>La clave que comparten todos los dispositivos del restaurante</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Todos los dispositivos de este restaurante deben usar la misma clave. Los dispositivos con otra clave no pueden leer los mensajes de este dispositivo, ni este los suyos.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Clave actual</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Generar una clave nueva</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Usar esta clave</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Clave de otro dispositivo</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Usar la clave escrita</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Introduzca una clave</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>La clave debe tener al menos %1 caracteres</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Esta es la clave integrada. Elija otra.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Clave del restaurante guardada. Use la misma clave en cada dispositivo.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>No se pudo guardar la clave.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Ningún dispositivo respondió a tiempo. Compruebe que los otros dispositivos estén en marcha y usen la misma clave de restaurante.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>Respondieron %1 de %2 dispositivos. Nada nuevo que combinar.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>Respondieron %1 de %2 dispositivos. Platos nuevos: %3, platos modificados: %4, categorías nuevas: %5, personal nuevo: %6, cuentas nuevas o modificadas: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>No se pudieron combinar los datos de los otros dispositivos.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Ruso</translation>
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
        <translation>Malayo</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>Informe guardado: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>No se pudo guardar el informe: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Plato</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Demasiado largo: como máximo %1 caracteres</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Demasiado grande para enviarlo a los demás dispositivos; el cambio queda solo en este dispositivo</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>No se encontró el archivo de la base de datos</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>No se pudo escribir el archivo de copia de seguridad</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>No se encontró el archivo de copia de seguridad</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>El archivo elegido no es un archivo zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>No se encontró ninguna base de datos en la copia de seguridad</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>La base de datos de la copia de seguridad ocupa más de %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>La copia de seguridad no contiene una base de datos de Tablebee intacta</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>La copia de seguridad se hizo con una versión más reciente de Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>No se pudo colocar la base de datos restaurada; los datos actuales no han cambiado</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Guardar copia de seguridad</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Elegir archivo de copia de seguridad</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>el archivo ocupa más de 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>No se pudo leer la configuración de marca guardada. El guardado está desactivado para no sobrescribirla.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 de %2 registros recibidos</translation>
    </message>
</context>
</TS>
