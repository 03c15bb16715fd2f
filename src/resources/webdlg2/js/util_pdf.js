// The rights of the PDF pages: no save as, the four PDF rights instead.
(function (window) {
    'use strict';

    window.dict.rights = [
        {id: 3, name: '阅读', desc: ''},
        {id: 4, name: '编辑', desc: ''},
        {id: 6, name: '复制', desc: ''},
        {id: 7, name: '打印', desc: ''},
        {id: 10, name: '注释', desc: '允许使用注释菜单下的全部功能'},
        {id: 11, name: '页面', desc: '允许使用页面菜单下的全部功能'},
        {id: 12, name: '转换', desc: '允许使用转换菜单下的全部功能'},
        {id: 13, name: '表单', desc: '允许填写表单域'}
    ];
}(window));
