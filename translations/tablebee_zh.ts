<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>添加菜品</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>从菜单添加菜品</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>已将%1加入购物车</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>新增</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>新增分类</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>新增菜品</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>添加员工</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>加入购物车 - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>加入此订单</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>高级报表</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>销售分析、畅销菜品与经营洞察</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>全部菜品</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>全部餐桌</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>应用信息</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>应用信息与功能</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>桌蜂</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>应用设置</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>平均订单金额</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>备份已创建，但分享已取消</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>备份数据库</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>导出并分享您的数据</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>创建备份出错：%1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>备份与恢复</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>备份分享成功！</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>畅销菜品</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>账单详情</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>订单 %1 已付款</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>未找到账单 %1</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>品牌颜色</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>品牌设置已保存！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>购物车为空</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>收银模块</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>分类已添加</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>分类已存在</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>修改管理员密码</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>更新您的管理员密码</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>切换语言</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>切换角色</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>切换主题</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>正在修改密码…</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>选择照片</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>请选择您的员工编号</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>选择备份文件（.zip格式）的保存位置</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>清除日期</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>结束语</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>确认删除</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>删除此菜品？</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>已连接设备</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>实时点对点连接</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>制作中</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
保留所有权利。</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>无法打开应用商店</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>新建订单</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>正在创建备份…</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>自定义品牌</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>标志、颜色与自定义小票设计</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>自定义品牌</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>每日明细</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>已达到每台设备每日订单上限（999）。请联系客服或使用其他设备。</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>数据管理</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>默认密码：%1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>删除分类“%1”？</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>删除菜品</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>删除失败</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>删除%1？</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>删除成功</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>已送达厨房</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>厨房未确认</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>已连接 %n 台设备</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>菜品已添加</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>菜品已删除</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>菜品</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>%1道菜品</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>菜品名称</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>有已完成的订单后，菜品销售统计将显示在这里</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>菜品已更新！</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>编辑菜品</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>无法使用电子邮件</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>输入管理员密码</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>请输入管理员密码</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>请输入分类名称</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>请输入正确的信息</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>请输入正确的密码</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>请输入当前密码并设置新密码</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>请输入餐厅名称</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>修改密码出错：%1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>加载分类出错</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>保存设置出错</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>例如：八折</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>例如：周一至周五</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>例如：盘</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>发现未完成订单</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>这张桌子已有一个尚未制作的订单。要将菜品加入该订单，还是新建订单？</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>删除菜品失败</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>选择图片失败：%1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>保存菜品失败</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5个平台（iOS、Android、macOS、Windows、Linux）</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>页脚信息</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>整单备注</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>页眉信息</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>热卖</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>热销</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>菜品</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>已将菜品加入订单%1</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1项</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>厨房模块</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>浅色/深色主题</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>管理应用和数据</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>管理分类</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>添加和删除菜品分类</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>管理菜品</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>添加、编辑和删除菜品</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>管理员工</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>添加、编辑和删除员工</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>标记为热门菜品</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>标记为已完成</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>订单 %1 已在此标记为完成，但无法保存</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>另有%1项…</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>新品</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>新订单提示音</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>两次输入的新密码不一致</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>暂无分类，请先添加分类。</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>未找到其他设备。请确认其他设备正在运行并已连接。</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>暂无菜品数据</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>暂无菜品</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>暂无可用菜品</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>暂无订单</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1无需密码</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>无照片</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>暂无销售数据</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>暂无员工</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>暂无员工数据</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>未选择员工</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>无库存</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>订单</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>下单失败</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>点单</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>订单号</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>订单</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>%1个订单</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>下单成功</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>缺货</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>已付款</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>密码不能包含空格</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>密码修改成功！</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>密码至少需要4个字符</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>密码至少需要4个字符，且不能包含空格</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>付款失败</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>付款成功</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>待付款</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>选择日期</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>请先添加员工</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>请输入菜品名称</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>请输入桌号</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>请选择分类</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>请将您的反馈发送至：
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>欢迎再次光临！</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>酒类</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>饮品</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>甜点</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>鱼类</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>主食</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>肉类</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>配菜</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>汤类</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>蔬菜</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>备餐与制作订单</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>主色</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>结账</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>为订单%1结账？</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>收款与结账</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>促销</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation>（促销价：$%1）</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>促销</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>促销信息</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>促销（可选）</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>促销时段</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>促销价</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>在应用商店评分，帮助我们改进</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>为本应用评分</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>已完成</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>实时消息</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>小票设计</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>牛排</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>订单号 #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>汽水</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>5号桌</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>合计：$26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>再次输入新密码</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>移除照片</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>报表与分析</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>餐厅信息</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>餐厅标志</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>餐厅名称</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>餐厅名称已更新</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>恢复已取消或失败</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>恢复数据库</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>此操作将用备份数据替换当前所有数据，且无法撤销。

是否继续？</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>从备份文件导入数据</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>恢复数据库出错：%1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>数据库恢复成功！

请重新启动应用以使更改生效。</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>正在恢复数据库…</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>收银台</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>厨房</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>点单</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>在餐桌旁点单</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>销售额</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>销售趋势</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>辅助色</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>选择日期</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>选择日期以查看账单</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>请选择您的角色</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>分享您的想法和建议</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>显示全部</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>显示分类</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>已售罄</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>员工</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>员工已添加</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>员工编号</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>员工编号已存在</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>员工姓名</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>员工业绩指标</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>有已完成的订单后，员工业绩统计将显示在这里</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>连接已断开 – 正在重新连接…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>同步失败：%1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>正在与设备同步…</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>已向%1台设备发送同步请求</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>与其他设备同步</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>在设备之间同步数据</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>餐桌</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>桌号</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>%1号桌</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>点击下方的“+”按钮添加第一道菜品</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>暂时无法供应</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>感谢您的光临！</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>致谢语</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>跟随系统</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>此操作需要管理员权限</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>总价</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>总收入</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22种语言</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>正在验证…</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>服务员</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>点单模块</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>欢迎使用桌蜂</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>需要输入当前密码才能修改密码</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>无法添加分类</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1（已删除）</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>该分类中已有同名菜品</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>该菜品已不存在</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>不能为负数</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>该文件不是图片</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>无法添加员工</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>无法保存该设置。</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>密码错误次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>无法更改密码。</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>管理员密码仍是初始密码。请更改。</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>此设备使用内置的餐厅密钥。请在每台设备上设置您自己的密钥。</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>餐厅密钥</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>餐厅所有设备共用的密钥</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>本餐厅的每台设备都必须使用相同的密钥。使用其他密钥的设备无法读取本设备的消息，本设备也无法读取它们的消息。</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>当前密钥</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>生成新密钥</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>使用此密钥</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>来自其他设备的密钥</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>使用输入的密钥</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>请输入密钥</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>密钥至少需要 %1 个字符</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>这是内置密钥。请选择其他密钥。</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>餐厅密钥已保存。请在每台设备上使用相同的密钥。</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>无法保存密钥。</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>没有设备及时响应。请检查其他设备是否正在运行并使用相同的餐厅密钥。</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2 台设备中有 %1 台响应。没有需要合并的新数据。</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2 台设备中有 %1 台响应。新菜品：%3，已更改菜品：%4，新分类：%5，新员工：%6，新增或已更改账单：%7。</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>无法合并其他设备的数据。</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>繁体中文</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>泰米尔语</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>报表已保存：%1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>无法保存报表：%1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>期间</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>菜品</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>营业额</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>过长：最多 %1 个字符</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>太大，无法发送到其他设备；此更改仅保留在本设备上</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>未找到数据库文件</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>无法写入备份文件</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>未找到备份文件</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>所选文件不是 zip 压缩包</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>备份中未找到数据库文件</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>备份中的数据库大于 %1</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>备份中没有完好的 Tablebee 数据库</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>该备份由更新版本的 Tablebee 创建</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>无法放置恢复的数据库；当前数据未更改</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>保存备份</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>选择备份文件</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>文件大于 5 MB</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>无法读取已保存的品牌设置。已关闭保存，以免将其覆盖。</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>房间：%1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>已接收 %1 / %2 条记录</translation>
    </message>
</context>
</TS>
