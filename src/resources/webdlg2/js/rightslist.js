// The rights-list page: every principal with rights on the document, one check box per
// right, the target selector for adding and removing principals, and the final list handed
// back to the dialog. The PDF page sets window.rightsListConfig before this script runs.
(function (window, $, _) {
    'use strict';

    var clientApi = window.clientApi;
    var config = $.extend({
        allRights: [2, 3, 4, 5, 6, 7],
        sensitiveRights: [5],
        debounce: true,
        pdf: false,
        callbackDelay: 1
    }, window.rightsListConfig);
    clientApi.callbackDelay = config.callbackDelay;

    // The table (template "tpl-rightTable").
    var tplRightTable = [
        '<table id="rightTable" class="right-table">',
        '<thead><tr>',
        '<th class="col-name">授权对象</th>',
        '<% _.each(rights, function (right) { var s = _.contains(sensitive, right.id); %>',
        '<th class="col-right<%= s ? \' col-sensitive\' : \'\' %>"><%= checkbox(\'right\', {data: {right: right.id}}) %><span class="right-name"><%- right.name %></span><% if (s) { %><i class="icon icon-info" data-right="<%= right.id %>"></i><% } %></th>',
        '<% }); %>',
        '<th class="col-all"><%= checkbox(\'all\', {data: {right: 0}}) %><span class="right-name">全部权限</span></th>',
        '</tr></thead>',
        '<tbody>',
        '<% _.each(entries, function (entry) { var own = isUser(entry); var ids = _.map(entry.operationids || [], Number); %>',
        '<tr data-principaltype="<%- entry.principaltype %>" data-principalid="<%- entry.principalid %>" data-principalaccount="<%- entry.principalaccount %>" data-principaltitle="<%- entry.principaltitle %>">',
        '<td class="col-name"><i class="icon <%= iconClass(entry.principaltype) %>"></i><span class="name"><%- entry.principaltitle %></span></td>',
        '<% _.each(rights, function (right) { %>',
        '<td class="col-right<%= _.contains(sensitive, right.id) ? \' col-sensitive\' : \'\' %>"><%= checkbox(\'right\', {disabled: own, checked: _.contains(ids, right.id), data: {right: right.id}}) %></td>',
        '<% }); %>',
        '<td class="col-all"><%= checkbox(\'all\', {disabled: own, data: {right: 0}}) %></td>',
        '</tr>',
        '<% }); %>',
        '</tbody>',
        '</table>'
    ].join('\n');

    var EVERYONE_ID = '0';
    var EVERYONE_TYPE = 4;
    // The select-all boxes carry the template right 0.
    var ALL = '0';
    // Usage events of check-box clicks by right: header, body; one more when unchecked.
    var headerEvents = {3: 23, 4: 25, 6: 27, 7: 29, 5: 31, 0: 33};
    var bodyEvents = {3: 35, 4: 37, 6: 39, 7: 41, 5: 43, 0: 45};

    var params = window.readParamData();
    var userinfo = params.userinfo || {
        principalid: params.principalid,
        principaltype: params.principaltype === undefined ? 2 : params.principaltype,
        principaltitle: params.principaltitle === undefined ? '[unknow]' : params.principaltitle
    };
    var changed = false;

    function hasRights(entry) {
        return entry && _.isArray(entry.operationids) && entry.operationids.length > 0;
    }

    function isUser(entry) {
        return String(entry.principalid) === String(userinfo.principalid) &&
            Number(entry.principaltype) === Number(userinfo.principaltype);
    }

    function isEveryone(entry) {
        return Number(entry.principaltype) === EVERYONE_TYPE && String(entry.principalid) === EVERYONE_ID;
    }

    var doc = {
        docguid: params.docguid || '',
        docrights: _.filter(_.isArray(params.docrights) ? params.docrights : [{
            principalid: userinfo.principalid,
            principaltype: userinfo.principaltype,
            principaltitle: userinfo.principaltitle,
            principalaccount: userinfo.principaltitle,
            operationids: config.allRights.slice()
        }], hasRights),
        appendRights: [],
        removed: []
    };

    // The everyone entry first, with the rights of the one already in the list, if any.
    function everyoneFirst(list) {
        var existing = _.find(list, isEveryone);
        var rest = _.reject(list, isEveryone);
        rest.unshift({
            principalid: EVERYONE_ID,
            principaltype: EVERYONE_TYPE,
            principalaccount: '',
            principaltitle: 'ZEL个人用户',
            operationids: existing && _.isArray(existing.operationids) ? existing.operationids : []
        });
        return rest;
    }

    function $table() {
        return $('#rightTable');
    }

    function getRights() {
        var $area = $('.table-area');
        if (doc.docguid) {
            $area.listTips('show');
            clientApi.asycGetDocRights(doc.docguid, 2147483647, 0, function (text) {
                $area.listTips('clear');
                var answer = window.parseAnswer(text);
                if (!answer || typeof answer !== 'object' || !_.isArray(answer.docrights)) {
                    window.message.warn('数据加载失败');
                    return;
                }
                clientApi.execCommand('notifyLoadedDocRights', JSON.stringify(answer));
                userinfo.operationids = config.allRights.concat([0]);
                var entries = _.reject(window.sortByType(_.filter(answer.docrights, hasRights)), isUser);
                doc.docrights = everyoneFirst(entries);
                $.pub('userinfoReady');
                render();
            });
            return;
        }
        userinfo.operationids = config.allRights.slice();
        $.pub('userinfoReady');
        doc.docrights = everyoneFirst(_.reject(doc.docrights, isUser));
        render();
    }

    function render(force) {
        if (!force && !doc.docrights.length) {
            getRights();
            return;
        }
        _.each(doc.docrights, function (entry) {
            if (Number(entry.principaltype) === 5) {
                window.message.warn('数据加载失败(type=5)');
            }
        });
        var html = _.template(tplRightTable)({
            rights: window.dict.rights,
            entries: doc.docrights,
            sensitive: config.sensitiveRights,
            isUser: isUser,
            iconClass: window.typeIconClass,
            checkbox: window.genCheckbox
        });
        $('.table-area').html(html);
        $table().fixTableHeader();
        normaliseRows();
        // The header boxes and the select-all boxes follow the rows.
        updateDerived();
        bindTips();
        changed = false;
    }

    function bindTips() {
        _.each(window.dict.rights, function (right) {
            if (_.contains(config.sensitiveRights, right.id)) {
                $table().find('thead .icon-info[data-right="' + right.id + '"]').tooltips(
                    '<div class="tips-sensitive"><b>属于敏感权限，请谨慎授权。</b><br>' + _.escape(right.desc) + '</div>');
            }
        });
        $table().find('tbody tr').first().find('td').first().find('.name').tooltips(
            '<div class="tips-everyone"><i class="icon icon-speaker"></i>这是指所有的ZEL个人用户噢，不包含企业用户</div>');
    }

    function rightOf($input) {
        return $input.attr('data-right');
    }

    function rowBoxes($row) {
        return $row.find('input[data-right]').filter(function () {
            return rightOf($(this)) !== ALL;
        });
    }

    function setState($input, checked, indeterminate) {
        $input.prop('checked', checked);
        $input.prop('indeterminate', !checked && indeterminate);
    }

    // Header boxes, row select-all boxes and the header select-all from the body's boxes.
    function updateDerived() {
        var $rows = $table().find('tbody tr');
        var rightCount = window.dict.rights.length;
        var allChecked = 0;
        var allSome = 0;
        $rows.each(function () {
            var $row = $(this);
            var checked = rowBoxes($row).filter(':checked').length;
            setState($row.find('input[data-right="' + ALL + '"]'), checked === rightCount, checked > 0);
            if (checked === rightCount) {
                allChecked += 1;
            } else if (checked > 0) {
                allSome += 1;
            }
        });
        _.each(window.dict.rights, function (right) {
            var $body = $rows.find('input[data-right="' + right.id + '"]');
            var on = $body.filter(':checked').length;
            setState($table().find('thead input[data-right="' + right.id + '"]'),
                $body.length > 0 && on === $body.length, on > 0);
        });
        setState($table().find('thead input[data-right="0"]'),
            $rows.length > 0 && allChecked === $rows.length, allChecked > 0 || allSome > 0);
    }

    // The rows as the boxes' change events leave them, first the first row's boxes, then
    // every read box: a right of the first row (the everyone row) brings read along, a row
    // of another principal without read keeps no right.
    function normaliseRows() {
        var $rows = $table().find('tbody tr');
        var $first = $rows.first();
        if (rowBoxes($first).filter(':checked').length > 0) {
            $first.find('input[data-right="3"]').prop('checked', true);
        }
        $rows.each(function () {
            var $row = $(this);
            if (!$row.find('input[data-right="3"]').prop('checked')) {
                rowBoxes($row).prop('checked', false);
            }
        });
    }

    function onBodyChange($input) {
        var $row = $input.closest('tr');
        var right = rightOf($input);
        if (right === ALL) {
            rowBoxes($row).prop('checked', $input.prop('checked'));
        } else if ($input.prop('checked')) {
            $row.find('input[data-right="3"]').prop('checked', true);
        } else if (right === '3') {
            rowBoxes($row).prop('checked', false);
        }
        updateDerived();
        changed = true;
    }

    function onHeaderChange($input) {
        var right = rightOf($input);
        var on = $input.prop('checked');
        $table().find('tbody input[data-right="' + right + '"]').not(':disabled').each(function () {
            $(this).prop('checked', on).trigger('change');
        });
        updateDerived();
        changed = true;
    }

    function onBoxClick($input) {
        var inHead = $input.closest('thead').length > 0;
        if (config.pdf) {
            if (inHead) {
                clientApi.sendColInfo(3, 2);
            }
            return;
        }
        var base = (inHead ? headerEvents : bodyEvents)[rightOf($input)];
        if (base !== undefined) {
            clientApi.sendColInfo(8, base + ($input.prop('checked') ? 0 : 1));
        }
    }

    function getSettedDocRights() {
        var list = [];
        $table().find('tbody tr').each(function () {
            var $row = $(this);
            var ids = [];
            $row.find('input[data-right]:checked').each(function () {
                var right = rightOf($(this));
                ids.push(Number(right));
            });
            list.push({
                principalid: String($row.attr('data-principalid')),
                principaltype: parseInt($row.attr('data-principaltype'), 10),
                principalaccount: $row.attr('data-principalaccount') || '',
                principaltitle: $row.attr('data-principaltitle') || '',
                operationids: ids
            });
        });
        return list;
    }

    // JSON whose principal ids are numbers, written digit for digit so that no id loses
    // precision on the way.
    function jsonWithNumericIds(value) {
        return JSON.stringify(value).replace(/"principalid":"(-?\d+)"/g, '"principalid":$1');
    }

    function lacksAuthRight() {
        return !_.contains(userinfo.operationids || [], 2);
    }

    function hasRows() {
        return $table().find('tbody tr').length > 0;
    }

    function apply() {
        if (!hasRows()) {
            return;
        }
        clientApi.sendColInfo(3, 3);
        if (!(clientApi.execCommand('saveDocRights') > 0)) {
            return;
        }
        if (lacksAuthRight()) {
            window.message.warn('您没有本文档的授权权限，无法进行权限管理。');
            return;
        }
        var list = _.reject(_.filter(getSettedDocRights(), hasRights), isUser);
        list.unshift({
            principalid: String(userinfo.principalid),
            principaltype: Number(userinfo.principaltype),
            principalaccount: userinfo.principalaccount || userinfo.principaltitle || '',
            principaltitle: userinfo.principaltitle || '',
            operationids: userinfo.operationids
        });
        clientApi.setRetData(jsonWithNumericIds({docrights: list, docName: ''}));
        clientApi.accept();
        changed = false;
    }

    function addRemove() {
        if (!hasRows()) {
            return;
        }
        if (lacksAuthRight()) {
            window.message.warn('您没有本文档的授权权限，无法进行权限管理。');
            return;
        }
        if (config.pdf) {
            clientApi.sendColInfo(2, 1);
        } else {
            clientApi.sendColInfo(8, 1);
        }
        var request = {docrights: getSettedDocRights(), userinfo: userinfo, append: doc.appendRights,
            removed: doc.removed};
        clientApi.addRemoveUserOrGroup(JSON.stringify(request), function (text) {
            var answer = window.parseAnswer(text);
            if (!answer || answer.submit !== true) {
                return;
            }
            doc.appendRights = _.isArray(answer.append) ? answer.append : [];
            // The everyone row stays first, so that its rights are kept as the first row's.
            doc.docrights = _.isArray(answer.docrights) && answer.docrights.length ? everyoneFirst(answer.docrights) : [];
            doc.removed = _.isArray(answer.removed) ? answer.removed : [];
            render();
            changed = true;
        });
    }

    function cancelTipHtml() {
        if (!doc.docguid) {
            return '如需取消账号权限，请另存为普通文档';
        }
        if (_.contains(userinfo.operationids || [], 5)) {
            return '如需取消账号权限，请 <a href="javascript:;" class="save-as-normal">另存为普通文档</a>';
        }
        return '您没有另存权限，无法取消权限';
    }

    function setupHeader() {
        var autoEncrypt = !config.pdf && params.autoEncrypt === true;
        if (config.pdf || params.OnlyAddPermission === true) {
            $('.wechat-entry').remove();
        }
        if (!autoEncrypt) {
            $('.auto-encrypt').remove();
        }
        $.sub('userinfoReady', function () {
            if (doc.docguid && params.HideCancelPermission !== true) {
                $('.cancel-permission').show();
            }
        });
        $('.cancel-permission').tooltips('<span class="cancel-tip"></span>');
        $('.cancel-permission').on('mouseenter', function () {
            $('.tooltips .cancel-tip').html(cancelTipHtml());
        });
        $('body').on('click', '.save-as-normal', function () {
            clientApi.execCommand('SaveAsNormalDoc');
        });
        $('.wechat-link').on('click', function () {
            clientApi.triggerWechatPermission();
        });
        $('.auto-encrypt .icon-info').tooltips('<div class="tips-auto">开启后新建的文档都自动使用 “账号加密” ，默认只有自己可以打开。' +
            '<br>请谨慎使用</div>');
        $('.auto-encrypt .switch').on('click', function () {
            autoEncrypt = !autoEncrypt;
            clientApi.triggerAutoEncrypt(autoEncrypt);
            $(this).toggleClass('icon-switch-normal-on', autoEncrypt).toggleClass('icon-switch-normal-off', !autoEncrypt);
        });
    }

    $(function () {
        setupHeader();
        var $area = $('.table-area');
        $area.on('change', 'tbody input[data-right]', function () {
            onBodyChange($(this));
        });
        $area.on('change', 'thead input[data-right]', function () {
            if (rightOf($(this)) === ALL) {
                var on = $(this).prop('checked');
                $table().find('tbody input[data-right="0"]').not(':disabled').each(function () {
                    $(this).prop('checked', on).trigger('change');
                });
                updateDerived();
                changed = true;
            } else {
                onHeaderChange($(this));
            }
        });
        $area.on('click', 'input[data-right]', function () {
            onBoxClick($(this));
        });
        $area.on('click', 'td, th', function (event) {
            if ($(event.target).closest('.checkbox').length) {
                return;
            }
            var $input = $(this).find('input[type=checkbox]');
            if ($input.length && !$input.prop('disabled')) {
                $input[0].click();
            }
        });
        var onApply = config.debounce ? window.debounceClick(apply) : apply;
        var onAddRemove = config.debounce ? window.debounceClick(addRemove) : addRemove;
        $('#btnApply').on('click', function () {
            onApply();
        });
        $('#btnAddRemove').on('click', function () {
            onAddRemove();
        });
        getRights();
    });

    // Events of the module; the PDF page ignores them all.
    window.onNativeNotify = function (cmd) {
        if (!config.pdf && cmd === 'SimulatedClickEditUser') {
            window.setTimeout(function () {
                $('#btnAddRemove').trigger('click');
            }, 1);
        }
    };

    window.rightsListPage = {
        isChanged: function () {
            return changed;
        },
        getSettedDocRights: getSettedDocRights
    };
}(window, window.jQuery, window._));
