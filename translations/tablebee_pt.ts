<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>Adicionar prato</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>Adicionar pratos do cardápio</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1 adicionado ao carrinho</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>Adicionar novo</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>Adicionar nova categoria</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>Adicionar novo prato</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>Adicionar funcionário</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>Adicionar ao carrinho - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>Adicionar a este</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>Relatórios avançados</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>Análise de vendas, mais vendidos e estatísticas</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>Todos os pratos</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>Todas as mesas</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>Informações do app</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>Informações e recursos do app</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>Tablebee</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>Configurações do app</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>Pedido médio</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>Backup criado, mas o compartilhamento foi cancelado</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>Backup do banco de dados</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>Exporte e compartilhe seus dados</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>Erro ao criar o backup: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>Backup e restauração</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>Backup compartilhado com sucesso!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>Pratos mais vendidos</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>O pedido %1 já foi pago</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>Conta %1 não encontrada</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>Cores da marca</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>Configurações da marca salvas!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>O carrinho está vazio</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>Módulo de caixa</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>Categoria adicionada</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>A categoria já existe</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>Alterar senha de administrador</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>Atualize sua senha de administrador</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>Trocar função</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>Alterar tema</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>Alterando senha...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>Escolher foto</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>Escolha seu código de funcionário</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>Escolha onde salvar o arquivo de backup (formato .zip)</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>Limpar data</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>Mensagem de encerramento</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>Excluir este prato?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>Conexões entre dispositivos em tempo real</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>Em preparo</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
Todos os direitos reservados.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>Não foi possível abrir a loja de aplicativos</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>Novo pedido</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>Criando backup...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>Senha atual</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>A senha atual está incorreta</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>Marca personalizada</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>Logo, cores e recibo personalizado</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>Marca personalizada</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>Detalhamento diário</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>Limite máximo de pedidos por dispositivo por dia atingido (999). Contate o suporte ou use outro dispositivo.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>Gerenciamento de dados</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>Senha padrão: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>Excluir a categoria “%1”?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>Excluir prato</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>Excluir %1?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>Excluído com sucesso</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>Na cozinha</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>Não confirmado pela cozinha</translation>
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
        <translation>Prato adicionado</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>Prato excluído</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>Pratos</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1 pratos</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>Nome do prato</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>As estatísticas de vendas dos pratos aparecerão aqui quando houver pedidos concluídos</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>Prato atualizado!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>Editar prato</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>E-mail indisponível</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>Digite a senha de administrador</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>Digite a senha de administrador</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>Digite o nome da categoria</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>Insira informações corretas</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>Digite a senha correta</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>Digite sua senha atual e escolha uma nova</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>Digite a nova senha</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>Digite o nome do restaurante</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>Erro ao alterar a senha: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>Erro ao carregar as categorias</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>Erro ao salvar as configurações</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>ex.: 20% de desconto</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>ex.: seg-sex</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>ex.: prato</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>Pedido existente encontrado</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>Esta mesa tem um pedido que ainda não foi preparado. Deseja adicionar itens a ele ou criar um novo pedido?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>Falha ao excluir o prato</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>Falha ao selecionar a imagem: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>Falha ao salvar o prato</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5 plataformas (iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>Mensagem de rodapé</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>Observação geral</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>Mensagem de cabeçalho</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>TOP</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>Mais vendido</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>Itens adicionados ao pedido %1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>Módulo de cozinha</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema claro/escuro</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>Gerencie o app e os dados</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>Gerenciar categorias</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>Adicione e exclua categorias de pratos</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>Gerenciar pratos</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>Adicione, edite e exclua pratos</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>Gerenciar equipe</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>Adicione, edite e exclua funcionários</translation>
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
        <translation>Marcar como pronto</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>O pedido %1 está pronto aqui, mas não foi possível salvá-lo</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>+ %1 itens a mais...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>NOVO</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>Som para novos pedidos</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>As novas senhas não coincidem</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>Nenhuma categoria disponível. Adicione categorias primeiro.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>Nenhum outro dispositivo encontrado. Verifique se os outros dispositivos estão ligados e conectados.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>Ainda não há dados de pratos</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>Nenhum prato</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>Nenhum prato disponível</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>Nenhum pedido</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>Nenhuma senha necessária para %1</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>Sem foto</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>Nenhum dado de vendas disponível</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>Nenhum funcionário</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>Ainda não há dados da equipe</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>Nenhum funcionário selecionado</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>Sem estoque</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Falha no pedido</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>Pedir</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>Nº do pedido</translation>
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
        <translation>Pedido enviado</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>Esgotado</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>A senha não pode conter espaços</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>Senha alterada com sucesso!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>A senha deve ter pelo menos 4 caracteres</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>A senha deve ter pelo menos 4 caracteres e não pode conter espaços</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>Falha no pagamento</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>Pagamento processado com sucesso</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>Escolher data</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>Adicione funcionários primeiro</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>Digite a senha atual</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>Digite o nome do prato</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>Digite a nova senha</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>Digite o número da mesa</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>Selecione uma categoria</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>Envie seu feedback para:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>Volte sempre!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>Bebidas alcoólicas</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>Bebidas</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>Sobremesas</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>Peixes</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>Pratos principais</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>Carnes</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>Acompanhamentos</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>Sopas</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>Legumes e verduras</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>Preparar os pedidos</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>Cor primária</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>Receber pagamento</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>Receber o pagamento do pedido %1?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>Receber pagamentos e fechar contas</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>PROMO</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (Promoção: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>Promoção</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>Detalhes da promoção</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>Promoção (opcional)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>Período da promoção</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>Preço promocional</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>Ajude-nos a melhorar avaliando na App Store</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>Avaliar o app</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>Mensagens em tempo real</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>Layout do recibo</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>Bife</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>Pedido nº 20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>Refrigerante</translation>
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
        <translation>Digite a nova senha novamente</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>Remover foto</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>Relatórios e análises</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>Dados do restaurante</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>Logo do restaurante</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>Nome do restaurante</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>Nome do restaurante atualizado</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>Restauração cancelada ou com falha</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>Restaurar banco de dados</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>Todos os dados atuais serão substituídos pelos dados do backup. Esta ação não pode ser desfeita.

Deseja continuar?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>Importar dados de um arquivo de backup</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>Erro ao restaurar o banco de dados: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>Banco de dados restaurado com sucesso!

Reinicie o app para aplicar as alterações.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>Restaurando banco de dados...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>Caixa</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>Cozinha</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>Pedidos</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>Anotar os pedidos nas mesas</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>Tendência de vendas</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>Cor secundária</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>Selecionar data</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>Selecione uma data para ver as contas</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>Selecionada: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>Selecione sua função</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>Compartilhe suas opiniões e sugestões</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>Mostrar categorias</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>Esgotado</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>Equipe</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>Funcionário adicionado</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>Código do funcionário</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>O código de funcionário já existe</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>Nome do funcionário</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>Desempenho da equipe</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>As estatísticas de desempenho da equipe aparecerão aqui quando houver pedidos concluídos</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>Conectando…</translation>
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
        <translation>Conexão perdida – reconectando…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>Falha na sincronização: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>Sincronizando com os dispositivos...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>Solicitação de sincronização enviada para %1 dispositivo(s)</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>Sincronizar com outros dispositivos</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>Sincronize os dados entre dispositivos</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>Número da mesa</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>Toque no botão + abaixo para adicionar seu primeiro prato</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>Indisponível no momento</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>Obrigado pela preferência!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>Mensagem de agradecimento</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>Esta ação requer privilégios de administrador</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>Preço total</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>Receita total</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22 idiomas</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>Garçom</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>Módulo de garçom</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>Bem-vindo ao Tablebee</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>Você precisa digitar sua senha atual para alterá-la</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>Não foi possível adicionar a categoria</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (eliminada)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>Esta categoria já tem um prato com este nome</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>Este prato já não existe</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>Não pode ser negativo</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>o ficheiro não é uma imagem</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>Não foi possível adicionar o funcionário</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>Não foi possível salvar a configuração.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Senhas incorretas demais. Tente novamente em %1 s.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>Não foi possível alterar a senha.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>A senha de administrador ainda é a inicial. Altere-a, por favor.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>Este dispositivo usa a chave de restaurante embutida. Defina uma chave própria em cada dispositivo.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>Chave do restaurante</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>A chave que todos os dispositivos do restaurante compartilham</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>Todos os dispositivos deste restaurante devem usar a mesma chave. Dispositivos com outra chave não conseguem ler as mensagens deste dispositivo, nem este as deles.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>Chave atual</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>Gerar uma nova chave</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>Usar esta chave</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>Chave de outro dispositivo</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>Usar a chave digitada</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>Digite uma chave</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>A chave deve ter pelo menos %1 caracteres</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>Esta é a chave embutida. Escolha outra.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>Chave do restaurante salva. Use a mesma chave em cada dispositivo.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>Não foi possível salvar a chave.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>Nenhum dispositivo respondeu a tempo. Verifique se os outros dispositivos estão em execução e usam a mesma chave de restaurante.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%1 de %2 dispositivos responderam. Nada novo para mesclar.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%1 de %2 dispositivos responderam. Pratos novos: %3, pratos alterados: %4, categorias novas: %5, funcionários novos: %6, contas novas ou alteradas: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>Não foi possível mesclar os dados dos outros dispositivos.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>Indonésio</translation>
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
        <translation>Tâmil</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>Malaio</translation>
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
        <translation>Polonês</translation>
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
        <translation>Relatório salvo: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>Não foi possível salvar o relatório: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>Prato</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>Receita</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>Muito longo: no máximo %1 caracteres</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>Grande demais para enviar aos outros dispositivos; a alteração fica apenas neste dispositivo</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>Arquivo do banco de dados não encontrado</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>Não foi possível gravar o arquivo de backup</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>Arquivo de backup não encontrado</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>O arquivo escolhido não é um arquivo zip</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>Nenhum banco de dados encontrado no backup</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>O banco de dados do backup é maior que %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>O backup não contém um banco de dados do Tablebee íntegro</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>O backup foi feito por uma versão mais recente do Tablebee</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>Não foi possível colocar o banco de dados restaurado no lugar; os dados atuais não foram alterados</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>Salvar backup</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>Escolher arquivo de backup</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>o ficheiro tem mais de 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>Não foi possível ler as definições de marca guardadas. Guardar está desativado para não as substituir.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%1 de %2 registros recebidos</translation>
    </message>
</context>
</TS>
